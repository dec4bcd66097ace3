#pragma once

#include "dressing/shore/ShoreBand.h"
#include "utility/ListPool.h"

namespace Isleforge {

/// The strip of shallow water in front of a shaped beach. It has the band's pairs of vertices, the inner one at the
/// foot of the sand, and then one more in the middle of each outer edge. A texture coordinate's u is a slow noise plus
/// 0 at the open sea or 1 at the sand; its v is about the strip's width there.
class ShallowWater {
 public:
  explicit ShallowWater(const ShoreBand& band);

  PooledList<float3> verts;
  PooledList<float2> uvs;
  PooledList<int> tris;

 private:
  void Spread();
  void Triangulate();
  void RelaxOuterLine();
  void MapNoise();
  void MapWidths();

  /// Calls `visit(a, b, middle)` for every outer edge.
  template <class Visit>
  void ForEachEdge(const Visit& visit) const {
    int middle = 2 * band.pointCount();
    band.ForEachEdge([&](int a, int b) { visit(a, b, middle++); });
  }

  const ShoreBand& band;
};

}  // namespace Isleforge
