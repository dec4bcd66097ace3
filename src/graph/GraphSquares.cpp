// Making and dismantling squares, with their links to corners and to each other.

#include "graph/Graph.h"
#include "world/grid/Quad.h"

namespace Isleforge::Graphs {
namespace {

using HexCorners = std::array<int2, 4>;

Graph::Edge EdgeOf(const HexCorners& hexes, int index) { return {hexes[index], hexes[(index + 1) % 4]}; }

// Neighbours with the same winding run along their shared edge in opposite directions, so one
// finds the other under the reversed key.
Graph::Edge Reversed(const Graph::Edge& edge) { return {edge.to, edge.from}; }

/// From the previous corner to the next, in signed degrees.
float AngleAt(const HexCorners& hexes, int index) {
  // Adding 3 steps back by one corner without a negative index.
  const float2 a(hexes[(index + 3) % 4] - hexes[index]);
  const float2 b(hexes[(index + 1) % 4] - hexes[index]);
  return std::atan2(ExtraMath::Cross2(a, b), glm::dot(a, b)) * radToDeg;
}

}  // namespace

Square& Graph::GetOrCreateSquare(const Quad& quad) {
  // A new key starts out as null and is filled through this reference once the square is taken.
  Square*& entry = squareDict[quad.hexPosSum()];
  if (entry) return *entry;

  const float3 position = ExtraMath::GetXYZfromXZ(quad.planePos());
  // Searched before the new square joins the container, where its position would not be in order
  // yet. The sibling index set below keeps the order that this search and FindSquareAt depend on.
  const int found = BinaryTreeSearchSquare(position);
  Square& square = Take(*squarePool, *squareContainer, GetNewSquare);
  entry = &square;
  square.quadIndex = quad.quadIndex;
  square.object().SetLocalPosition(position);
  square.object().SetSiblingIndex(found < 0 ? ~found : found);
  square.SetFrames(quad.p);

  for (int j = 0; j < 4; ++j) {
    LinkEdge(square, j, EdgeOf(quad.v, j));
    Corner& corner = GetOrCreateCorner(quad.v[j]);
    corner.object().SetLocalPosition(ExtraMath::GetXYZfromXZ(quad.p[j]));
    square.SetCorner(j, &corner);
    corner.AddSquare(square);
    // Summed over the squares of the corner, so a closed ring comes to 360 degrees in size.
    // DismantleSquare subtracts the same term.
    corner.angle += AngleAt(quad.v, j);
  }
  return square;
}

// Undoes GetOrCreateSquare and returns the square to its pool. Corners left without squares and
// voxels are pooled too, except `emptied`, which stays with the caller.
void Graph::DismantleSquare(Square& square, const Corner& emptied) {
  const HexCorners hexes = {square.c0->hexPos, square.c1->hexPos, square.c2->hexPos, square.c3->hexPos};
  squareDict.erase(square.hexPosSum());
  for (int j = 0; j < 4; ++j) {
    UnlinkEdge(square, j, EdgeOf(hexes, j));
    Corner& corner = *square.GetCorner(j);
    std::erase(corner.squares, &square);
    corner.angle -= AngleAt(hexes, j);
    // One that holds voxels is waiting to be integrated.
    if (corner.squares.empty() && corner.voxels().empty() && &corner != &emptied) PoolCorner(corner);
  }
  square.object().SetParent(*squarePool);
}

// `edgeDict` holds just the open edges, those with a square on one side. If square S has A to B as
// its edge 0 and T brings B to A as its edge 2, S's entry is taken out and each stores the other
// with the other's index.
void Graph::LinkEdge(Square& square, int index, const Edge& edge) {
  if (const auto open = edgeDict.extract(Reversed(edge))) {
    const Square::Relation neighbour = open.mapped();
    square.SetRelation(index, neighbour.indexInOther, neighbour.square);
    neighbour.square->SetRelation(neighbour.indexInOther, index, &square);
  } else {
    edgeDict[edge] = {&square, static_cast<int8_t>(index)};
  }
}

void Graph::UnlinkEdge(Square& square, int index, const Edge& edge) {
  // A copy, because the relation is cleared before the neighbour's edge is put back as open under
  // the neighbour's own direction.
  if (const Square::Relation neighbour = square.GetRelation(index); neighbour.square) {
    square.SetRelation(index, -1, nullptr);
    neighbour.square->SetRelation(neighbour.indexInOther, -1, nullptr);
    edgeDict[Reversed(edge)] = neighbour;
  } else {
    // Left in place, this entry would link a later square to one that is in the pool.
    edgeDict.erase(edge);
  }
}

}  // namespace Isleforge::Graphs
