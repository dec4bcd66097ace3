#pragma once

#include <span>

#include "world/grid/Quad.h"

namespace Isleforge::Quads {

/// One vertex of the grid with the quads round it, as the generator hands it out.
struct Vert {
  // What `quadCount` holds when there is no answer.
  static constexpr int8_t noGrid = -1;       ///< The grid is not wanted there.
  static constexpr int8_t notFinished = -2;  ///< It is unfinished, and no time was given to finish it.
  static constexpr int8_t outOfTime = -3;    ///< It is still unfinished after the time that was given.

  /// Its quads close all the way round it. Only such a vertex may carry voxels.
  bool full() const { return angle > 350; }
  bool validPosition() const { return quadCount >= 0; }
  float3 worldPos() const { return {planePos.x, 0, planePos.y}; }

  std::span<const Quad> quads() const { return std::span(q).first(quadCount < 0 || quadCount > 6 ? 0 : quadCount); }
  /// Any index but 0 to 4 means the last slot.
  const Quad& GetQuad(int index) const { return q[Slot(index)]; }
  void SetQuad(int index, const Quad& quad) { q[Slot(index)] = quad; }
  /// Keeps the quads in clockwise order, starting from plane -y.
  void AddQuad(Quad quad);
  bool ContainsVert(int2 vert) const;

  int2 hexPos{0};
  float2 planePos{0};
  std::array<Quad, 6> q{};
  int8_t quadCount = 0;
  float angle = 0;  ///< The sum of the quads' angles here, in degrees.

 private:
  static int Slot(int index) { return index >= 0 && index < 5 ? index : 5; }
};

}  // namespace Isleforge::Quads
