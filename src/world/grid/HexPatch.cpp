/*
 * Builds the topology of a patch, one state per call, from its position and the library alone.
 * Either a hand-made patch is turned into place, or rings of points are laid out and triangulated.
 * Random merges then pair triangles into quads, subdivision cuts what remains into quads only, and
 * sorting puts them in order of height. Random draws are seeded from positions, so the order of
 * draws, of added vertices and of faces is part of the result.
 */
#include "world/grid/HexPatch.h"

#include <array>

#include "engine/core/Noise.h"
#include "utility/BinarySearch.h"
#include "utility/DictPool.h"
#include "utility/HexOnionIterator.h"
#include "utility/ListPool.h"
#include "utility/PositionHash.h"
#include "world/grid/GridLattice.h"

// Saved towns name their vertices by the coordinates that come out of this file: nothing in it may change them.
namespace Isleforge::Quads::GridGeneration {
namespace {

constexpr int finestSpacing = 9;
// There are 8 rings at spacing 9. Each subdivision to come halves the rings and doubles the
// spacing, so the outermost always lies at 72.
constexpr int finestRings = GridConstants::hexDistance / finestSpacing;

struct HandMade {
  const CustomGridPatch* patch = nullptr;
  int turn = 0;  ///< Sixths of a turn clockwise; from 6 up, mirrored first.
};

// An empty result means that the patch is to be made from rings.
HandMade ChooseHandMade(const CustomGridLibrary& library, int3 position) {
  Xorshift random(HashOf(position));
  const int3 centroid = GridLattice::HexToGridCentroid(position);
  const int3 d = position - centroid;
  // Braces evaluate from left to right, which fixes the patch as chosen before the turn.
  if (d == int3(0)) return {library.GetRandom(library.centroidPatches, random), random.IndexBelow(12)};

  // Hex coordinates sum to 0, and two equal ones mark the three lines through the centroid on
  // which its neighbours lie.
  const int axis = d.x == d.y ? 0 : d.y == d.z ? 1 : d.z == d.x ? 2 : -1;
  if (axis < 0) {
    if (!HexPatch::IsNewGrid(position)) return {};
    return {library.GetRandom(library.genericPatches, random), random.IndexBelow(12)};
  }
  if (std::abs(axis == 1 ? d.y : d.x) == GridConstants::hexDistance) {
    // All six neighbours of a centroid must pick the same curve, so the seed is the centroid's.
    // The turn tells them apart: an offset of (-72, -72, 144) gives 0 and (72, 72, -144) gives 3.
    Xorshift sharedByAllSix(HashOf(centroid));
    return {library.GetRandom(library.centroidCurvePatches, sharedByAllSix), d.x < 1 ? axis : axis + 3};
  }
  // The turn keeps to the patch's line: axis 1 allows 1, 4, 7 and 10, which are half turns with or
  // without mirroring.
  return {library.GetRandom(library.straightPatches, random), 3 * random.IndexBelow(4) + axis};
}

/// Cuts faces into quads, one for each corner, sharing the midpoints of their edges.
class FaceSplitter {
 public:
  explicit FaceSplitter(std::vector<int2>& verts) : verts(verts), midpoints(4 * verts.size()) {}

  template <size_t N>
  std::array<uint8_t, 4 * N> Split(std::span<const uint8_t, N> face) {
    std::array<uint8_t, N> middles;
    int2 sum(0);
    for (size_t i = 0; i < N; ++i) {
      middles[i] = Midpoint(verts[face[i]], verts[face[(i + 1) % N]]);
      sum += verts[face[i]];
    }
    const uint8_t centre = Add(sum / int{N});

    std::array<uint8_t, 4 * N> pieces;
    for (size_t i = 0; i < N; ++i) {
      // Each piece runs from a corner to the next midpoint, the centre and the previous midpoint,
      // keeping the face's direction.
      std::ranges::copy(std::array{face[i], middles[i], centre, middles[(i + N - 1) % N]}, &pieces[4 * i]);
    }
    return pieces;
  }

 private:
  uint8_t Add(int2 position) {
    verts.push_back(position);
    return static_cast<uint8_t>(verts.size() - 1);
  }

  // The division truncates absolute coordinates toward zero. An edge has two faces at most, so its entry can then go.
  uint8_t Midpoint(int2 a, int2 b) {
    // The sum is the same from either end, so both faces of an edge find one key.
    const int2 middle = (a + b) / 2;
    if (const auto known = midpoints.extract(middle)) return known.mapped();
    return midpoints[middle] = Add(middle);
  }

  std::vector<int2>& verts;
  PooledDict<int2, uint8_t, IntVectorHash> midpoints;
};

}  // namespace

int HexPatch::GetSubdivisions(int2 hexPos) {
  // At (0, 0) the division gives 6, the index is 9 % 4 = 1, and 3 passes follow.
  constexpr int passes[] = {1, 3, 2, 2};
  return passes[(std::abs((hexPos.x + hexPos.y + 72) / 11) + 3) % 4];
}

bool HexPatch::IsNewGrid(int3 hexPos) {
  constexpr int plainRadius = 1152;
  if (glm::all(glm::lessThanEqual(glm::abs(hexPos), int3(plainRadius)))) return false;
  const auto noise = [](int a, int b) { return PerlinNoise(a * 0.01123f, b * -0.331f); };
  return noise(hexPos.x, hexPos.y) + noise(hexPos.y, hexPos.z) + noise(hexPos.z, hexPos.x) > 1.55f;
}

float HexPatch::GetVertCost(int2 hexPos) { return GridLattice::HexToPlane(hexPos).y; }

HexPatch::HexPatch() {
  quads.reserve(1024);
  verts.reserve(256);
}

// The subdivisions need no clearing, since both ways of starting a patch set them.
void HexPatch::Reset(int2 position) {
  hexPos = position;
  quads.clear();
  verts.clear();
  quadTriCutoff = 0;
  state = State::Verts;
}

void HexPatch::IteratePatch(const CustomGridLibrary& library) {
  switch (state) {
    case State::Verts:
      if (TakeHandMade(library)) {
        // A hand-made patch brings its own faces, so triangulation is skipped.
        state = State::Quadrangulate;
        return;
      }
      PlaceRings();
      break;
    case State::Triangulate: Triangulate(); break;
    case State::Quadrangulate:
      // One merge is made per call, and the state moves on only when none is left to make.
      if (MergeTwoTriangles()) return;
      break;
    case State::Subdivide:
      for (int pass = 0; pass < subdivisions; ++pass) Subdivide();
      break;
    case State::Sort: Sort(); break;
    case State::Done: return;
  }
  state = State(static_cast<int>(state) + 1);
}

bool HexPatch::TakeHandMade(const CustomGridLibrary& library) {
  const auto [source, turn] = ChooseHandMade(library, HexMath::GetHex3(hexPos));
  if (!source) return false;

  const bool mirrored = turn >= 6;
  for (int2 vert : source->verts) {
    if (mirrored) std::swap(vert.x, vert.y);
    for (int i = 0; i < turn % 6; ++i) vert = HexMath::RotateCW(vert);
    verts.push_back(hexPos + vert);
  }
  quads = source->quads;
  quadTriCutoff = source->quadTriCutoff;
  subdivisions = source->subdivisions;

  // Mirroring would leave the faces running the wrong way round.
  for (auto face = quads.begin(); mirrored && face != quads.end();) {
    // Faces before the cutoff have three corners, later ones four.
    const auto next = face + (face - quads.begin() < quadTriCutoff ? 3 : 4);
    std::reverse(std::exchange(face, next), next);
  }
  return true;
}

void HexPatch::PlaceRings() {
  subdivisions = static_cast<uint8_t>(GetSubdivisions(hexPos));
  const uint32_t lastRing = finestRings >> subdivisions;
  for (HexOnionIterator cell; cell.layerIndex() <= lastRing; cell.Increment()) {
    verts.push_back(hexPos + cell.hexPos2() * (finestSpacing << subdivisions));
  }
}

void HexPatch::Triangulate() {
  // Gives the index of a point in the order PlaceRings added them. Ring 2 starts at 7 with 12
  // points, and side 5, step 2 wraps round to 7 again.
  const auto at = [](int ring, int side, int step) {
    return static_cast<uint8_t>(ring == 0 ? 0 : 1 + 3 * ring * (ring - 1) + (side * ring + step) % (6 * ring));
  };
  for (int ring = 0; ring < finestRings >> subdivisions; ++ring) {
    for (int side = 0; side < 6; ++side) {
      for (int step = 0; step <= ring; ++step) {
        const uint8_t inner = at(ring, side, step), nextOuter = at(ring + 1, side, step + 1);
        quads.insert(quads.end(), {inner, at(ring + 1, side, step), nextOuter});
        if (step < ring) quads.insert(quads.end(), {nextOuter, at(ring, side, step + 1), inner});
      }
    }
  }
  quadTriCutoff = static_cast<uint16_t>(quads.size());
}

bool HexPatch::MergeTwoTriangles() {
  const int entries = quadTriCutoff;
  // The cutoff falls with each merge, so every call gets a new seed. In 64 bits neither the
  // absolute value nor the sum below can overflow.
  const int64_t firstTry = std::abs(int64_t{Xorshift(HashOf(hexPos) - quadTriCutoff).SignedDraw()});
  const auto onward = [this](int entry, int corners) { return quads[entry - entry % 3 + (entry + corners) % 3]; };

  for (int attempt = 0; attempt < entries; ++attempt) {
    const int entry = static_cast<int>((attempt + firstTry) % entries);
    const uint8_t to = quads[entry], from = onward(entry, 2);
    // Edges with both ends on the outline are passed over.
    if (GridLattice::IsBorder(verts[to]) && GridLattice::IsBorder(verts[from])) continue;

    // The triangle across the edge has it the other way round.
    const int own = entry - entry % 3;
    for (int offset = 3; offset < entries; ++offset) {
      const int other = (own + offset) % entries;
      if (quads[other] != from || onward(other, 2) != to) continue;

      quads.insert(quads.end(), {to, onward(entry, 1), from, onward(other, 1)});
      const int across = other - other % 3;
      // The later triangle goes first, so that the earlier one's place still holds.
      for (const int first : {std::max(own, across), std::min(own, across)}) {
        quads.erase(quads.begin() + first, quads.begin() + first + 3);
      }
      quadTriCutoff -= 6;
      return true;
    }
  }
  return false;
}

void HexPatch::Subdivide() {
  // A fresh splitter drops the midpoints of border edges, which no second face has claimed.
  FaceSplitter splitter(verts);
  // `end` is fixed beforehand, so appended pieces are not cut again in the same pass.
  for (size_t first = quadTriCutoff, end = quads.size(); first < end; first += 4) {
    const auto pieces = splitter.Split(std::span<const uint8_t, 4>(&quads[first], 4));
    std::copy_n(pieces.begin(), 4, &quads[first]);
    quads.insert(quads.end(), pieces.begin() + 4, pieces.end());
  }
  for (size_t first = 0; first < quadTriCutoff; first += 3) {
    const auto pieces = splitter.Split(std::span<const uint8_t, 3>(&quads[first], 3));
    quads.insert(quads.end(), pieces.begin(), pieces.end());
  }
  quads.erase(quads.begin(), quads.begin() + quadTriCutoff);
  quadTriCutoff = 0;
}

// The order of the quads is that of the relaxation's sums, so even the order among equals counts.
void HexPatch::Sort() {
  PooledList<float> costs(verts.size());
  for (const int2& vert : verts) costs.push_back(GetVertCost(vert));

  PooledList<uint8_t> sorted(quads.size());
  for (int placed = 0; placed < quadCount(); ++placed) {
    const auto quad = corners(placed);
    int lowest = 0;
    for (int corner = 1; corner < 4; ++corner) {
      // Among equally low corners the last one wins.
      if (costs[quad[corner]] <= costs[quad[lowest]]) lowest = corner;
    }
    // The complement of a negative result is the place to insert. The search reads first corners
    // only, so each quad is rotated to its lowest corner once placed; point queries rely on that
    // too.
    const int found = ExtraMath::BinarySearchRange(
        0, placed - 1, [&](int other) { return costs[sorted[other * 4]] <=> costs[quad[lowest]]; });
    const auto place = sorted.insert(sorted.begin() + 4 * (found < 0 ? ~found : found), quad.begin(), quad.end());
    std::rotate(place, place + lowest, place + 4);
  }
  quads.assign(sorted.begin(), sorted.end());
}

}  // namespace Isleforge::Quads::GridGeneration
