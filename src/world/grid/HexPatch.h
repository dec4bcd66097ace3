#pragma once

#include <span>
#include <vector>

#include "world/grid/CustomGridLibrary.h"
#include "world/grid/MotivationCounter.h"

namespace Isleforge::Quads::GridGeneration {

/// The topology of one hexagon of the grid: a pure function of its position, built a step at a time. Rings of points
/// (or a hand-made patch) are triangulated, merged at random into quads, and subdivided.
class HexPatch {
 public:
  enum class State : uint8_t { Verts, Triangulate, Quadrangulate, Subdivide, Sort, Done };

  static int GetSubdivisions(int2 hexPos);
  /// Whether a patch off the lines through the centroids is a hand-made one.
  static bool IsNewGrid(int3 hexPos);
  /// What the quads are sorted by: the unrelaxed plane y.
  static float GetVertCost(int2 hexPos);

  HexPatch();

  /// Forgets everything, to be built anew at `position`.
  void Reset(int2 position);
  void IteratePatch(const CustomGridLibrary& library);
  bool done() const { return state == State::Done; }

  /// Of a finished patch.
  int quadCount() const { return static_cast<int>(quads.size() / 4); }
  std::span<const uint8_t, 4> corners(int quad) const { return std::span<const uint8_t, 4>(&quads[quad * 4], 4); }

  int2 hexPos{0};
  uint16_t quadTriCutoff = 0;
  std::vector<uint8_t> quads;  ///< Indexes of `verts`: `quadTriCutoff` corners of triangles, then corners of quads.
  std::vector<int2> verts;     ///< Absolute hex positions.
  MotivationCounter motivations;
  State state = State::Verts;
  uint8_t subdivisions = 0;

 private:
  bool TakeHandMade(const CustomGridLibrary& library);
  void PlaceRings();
  void Triangulate();
  bool MergeTwoTriangles();
  void Subdivide();
  void Sort();
};

}  // namespace Isleforge::Quads::GridGeneration
