/*
 * Answers questions about the grid: which quads meet at a vertex, which quad holds a point, and
 * what lies across an edge. Vertex queries need all patches of the vertex to be ready; one form
 * works on them while time allows, the other only reads. Point queries go from the nearest cluster
 * to its patches and then search quads sorted by height. Failure comes back as a special quadCount
 * or an invalid quad, which callers must test first.
 */
#include <optional>

#include "world/grid/GridGenerator.h"

namespace Isleforge::Quads::GridGeneration {
namespace {

/// The one to three patches that a vertex belongs to.
class PatchesOfVert {
 public:
  explicit PatchesOfVert(int2 hexPos) {
    Triplet<int3> slots;
    uint8_t mask = 0;
    GridLattice::HexToPatchHexes(HexMath::GetHex3(hexPos), slots, mask);
    for (int slot = 0; slot < 3; ++slot) {
      if (mask >> slot & 1) centres[count++] = HexMath::GetHex2(slots[slot]);
    }
  }

  const int2* begin() const { return centres.data(); }
  const int2* end() const { return begin() + count; }

 private:
  std::array<int2, 3> centres;
  int count = 0;
};

// Walks all corner entries for those naming this vertex. Entry 14, for instance, is corner 2 of
// quad 3, so the angle there lies between the directions to corners 1 and 3. The sum of the angles
// tells how much of the surroundings is covered: four square corners make 360.
void AddQuadsRound(Vert& vert, const GridBit& bit, const HexPatch& patch) {
  const auto index = std::ranges::find(patch.verts, vert.hexPos) - patch.verts.begin();
  for (int entry = 0; entry < std::ssize(patch.quads) && !vert.full(); ++entry) {
    if (patch.quads[entry] != index) continue;
    const Quad quad = bit.GetQuad(patch, entry / 4);
    const float2 here = quad.p[entry % 4];
    if (vert.quadCount == 0) vert.planePos = here;
    vert.AddQuad(quad);
    vert.angle += GridLattice::Angle(quad.p[(entry + 3) % 4] - here, quad.p[(entry + 1) % 4] - here);
  }
}

/// For each edge, how far inside it the point lies, times the edge's length.
float4 EdgeDepths(const Quad& quad, float2 point) {
  float4 depths;
  for (int k = 0; k < 4; ++k) {
    depths[k] = glm::dot(point - quad.p[k], ExtraMath::Rotate2D90(quad.p[(k + 1) % 4] - quad.p[k]));
  }
  return depths;
}

/// A few probes bring the search near the quads whose lowest corner is at that unrelaxed height.
int FindStart(const HexPatch& patch, float height) {
  // Each probe halves the range, so 100 quads shrink to 3 at most; the scan that follows makes up
  // for the rest. The result may equal the quad count.
  constexpr int probes = 5;
  int low = 0, high = patch.quadCount() - 1, start = 0;
  for (int probe = 0; probe < probes && low <= high; ++probe) {
    const int middle = (low + high) / 2;
    const float cost = HexPatch::GetVertCost(patch.verts[patch.corners(middle)[0]]);
    if (height == cost) return middle;
    height < cost ? high = middle - 1 : low = middle + 1;
    start = height < cost ? middle : middle + 1;
  }
  return start;
}

/// Scans up and down from `start` by turns. The margins cover how far relaxation moves a quad out of its sorted place.
std::optional<Quad> ScanForQuad(const GridBit& bit, const HexPatch& patch, int start, float2 point) {
  constexpr float marginAbove = 4.5f, marginBelow = 3.5f, sqrReach = 6;
  const auto firstCorner = [&](int index) { return bit.verts[patch.corners(index)[0]]; };
  const auto holds = [&](int index) {
    // The cheap distance test comes first and spares most edge tests. The depths are all
    // nonnegative only inside the quad or on its outline.
    return SqrLength(firstCorner(index) - point) <= sqrReach &&
           glm::all(glm::greaterThanEqual(EdgeDepths(bit.GetQuad(patch, index), point), float4(0)));
  };

  bool upward = true, downward = true;
  for (int up = start, down = start - 1; upward || downward; ++up, --down) {
    // Once a direction has run past its margin or the end of the list it stays closed, and the
    // other goes on alone.
    upward = upward && up < patch.quadCount() && firstCorner(up).y <= point.y + marginAbove;
    if (upward && holds(up)) return bit.GetQuad(patch, up);
    downward = downward && down >= 0 && firstCorner(down).y >= point.y - marginBelow;
    if (downward && holds(down)) return bit.GetQuad(patch, down);
  }
  return {};
}

}  // namespace

Vert GridGenerator::GetVertOrIterate(int2 hexPos, StepPredicate keepGoing) {
  for (const int2& centre : PatchesOfVert(hexPos)) {
    GridBit* bit = FindWantedBit(centre);
    // The reading overload below meets the same gap and answers with noGrid.
    if (!bit) break;
    while (!bit->ready() && keepGoing()) IterateBit(*bit, keepGoing);
    if (!bit->ready()) return {.hexPos = hexPos, .quadCount = Vert::outOfTime};
  }
  return GetVertOrIterate(hexPos);
}

Vert GridGenerator::GetVertOrIterate(int2 hexPos) const {
  const PatchesOfVert centres(hexPos);
  for (const int2& centre : centres) {
    const GridBit* bit = FindWantedBit(centre);
    // All patches are checked before any quad is added, so a vertex never comes back with only
    // part of its quads.
    if (!bit || !bit->ready()) return {.hexPos = hexPos, .quadCount = bit ? Vert::notFinished : Vert::noGrid};
  }
  Vert vert{.hexPos = hexPos};
  for (const int2& centre : centres) AddQuadsRound(vert, bits.At(centre), patches.At(centre));
  return vert;
}

Quad GridGenerator::GetQuad(float2 planePos) const {
  // A ray near the horizon meets the sea farther out than hex positions can count.
  constexpr float farthest = 1 << 28;
  const float3 hex = PlaneToHex(planePos);
  // Written as a negated "all less", the test also turns away NaN, which must not reach the
  // rounding to integers.
  if (!glm::all(glm::lessThan(glm::abs(hex), float3(farthest)))) return {};

  const int3 rounded(RoundToInt(hex.x), RoundToInt(hex.y), RoundToInt(hex.z));
  std::array<int2, 3> centres = GetClusterPatches(HexMath::GetHex2(GetClosestClusterPos(rounded)));
  const auto distance = [&](int2 centre) { return SqrLength(hex - float3(HexMath::GetHex3(centre))); };
  // These three exchanges sort three entries by distance, so the likeliest patch is searched
  // first.
  for (const int2& pair : {int2(0, 2), int2(0, 1), int2(1, 2)}) {
    if (distance(centres[pair.x]) > distance(centres[pair.y])) std::swap(centres[pair.x], centres[pair.y]);
  }

  // The sort key is a quad's lowest corner, which tends to lie below the point, so the search
  // starts half a unit lower.
  const float height = HexToPlane(HexMath::GetHex2(hex)).y - 0.5f;
  for (const int2& centre : centres) {
    const int3 apart = glm::abs(rounded - HexMath::GetHex3(centre));
    const GridBit* bit = FindReadyBit(centre);
    // Relaxation can carry quads over the outline, so a patch is still searched 12 hex units
    // beyond its radius of 72.
    if (!bit || std::max({apart.x, apart.y, apart.z}) > GridConstants::bitExtent) continue;
    const HexPatch& patch = patches.At(centre);
    if (const auto quad = ScanForQuad(*bit, patch, FindStart(patch, height), planePos)) return *quad;
  }
  return {};
}

Vert GridGenerator::GetClostestVertPosition(float2 planePos) const {
  const Quad quad = GetQuad(planePos);
  if (!quad.IsValid()) return {.quadCount = Vert::noGrid};
  const float4 depths = EdgeDepths(quad, planePos);
  const bool nearLastEdge = depths[1] >= depths[3];
  // Edge k runs from corner k to the next, so edges 3 and 0 meet at corner 0. With depths of 0.2,
  // 0.7, 0.8 and 0.3 the point is nearer to those two than to their opposites, and corner 0 is
  // chosen.
  const int corner = depths[0] < depths[2] ? (nearLastEdge ? 0 : 1) : (nearLastEdge ? 3 : 2);
  return {.hexPos = quad.v[corner], .planePos = quad.p[corner]};
}

// The quad across the edge that starts at corner `edge`, turned so that this is its opposite edge.
Quad GridGenerator::GetNeighbour(const Quad& quad, int edge) const {
  const int2 from = quad.v[edge], to = quad.v[(edge + 1) % 4];
  // This is the edge's midpoint, moved outward by half its distance from the quad's centre. With
  // the midpoint at 8 and the centre at 4, it gives 10. It picks the right patch when the edge
  // lies on a border.
  const int2 justBeyond = (6 * (from + to) - quad.hexPosSum()) / 8;
  const GridBit* bit = FindReadyBit(HexToPatchHex(justBeyond));
  if (!bit) return {};

  const HexPatch& patch = patches.At(bit->hexPos);
  for (int index = 0; index < patch.quadCount(); ++index) {
    const auto corners = patch.corners(index);
    for (int k = 0; k < 4; ++k) {
      // Faces all run the same way round, so the neighbour has the shared edge from `to` to
      // `from`.
      if (patch.verts[corners[k]] != to || patch.verts[corners[(k + 1) % 4]] != from) continue;
      Quad neighbour = bit->GetQuad(patch, index);
      neighbour.Rotate(Mod(k - (edge + 2), 4));
      return neighbour;
    }
  }
  return {};
}

bool GridGenerator::AppendQuadList(std::vector<Quad>& nodes, float2 planeCameraDir, int& hoverIndex, int steps) const {
  const float2 side = ExtraMath::Rotate2D90(planeCameraDir);
  // Grows the back of the list and then reverses it. The two calls thus grow both ends and restore
  // the order. A neighbour is turned to have the crossed edge opposite, so the same edge number
  // leads straight on.
  const auto extendEnd = [&](int edge) {
    int added = 0;
    for (; added < steps && !nodes.empty() && nodes.back().IsValid(); ++added) {
      const Quad next = GetNeighbour(nodes.back(), edge);
      if (!next.IsValid() || glm::dot(next.p[0] - next.p[1], side) > 0) break;
      nodes.push_back(next);
    }
    std::ranges::reverse(nodes);
    return added;
  };
  const int atBack = extendEnd(3);
  const int atFront = extendEnd(1);
  // Quads added in front push the hovered one back: with 2 of them, index 1 becomes 3.
  hoverIndex += atFront;
  return atBack + atFront > 0;
}

}  // namespace Isleforge::Quads::GridGeneration
