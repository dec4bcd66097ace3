#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// A strip of quads along the waterline. Shore point k is the pair of vertices 2k (outer, toward the sea) and 2k + 1
/// (inner). A quad is six entries of `tris`, of which the first two are always its outer vertices.
struct ShoreBand {
  static constexpr int quadEntries = 6;

  int pointCount() const { return static_cast<int>(coverage.size()); }

  /// Calls `visit(a, b)` with the outer vertices of every quad.
  template <class Visit>
  void ForEachEdge(const Visit& visit) const {
    for (size_t i = 0; i < tris.size(); i += quadEntries) visit(tris[i], tris[i + 1]);
  }

  std::vector<float> coverage;  ///< Of each shore point: how much land is round it. Bays get less beach than capes.
  std::vector<float3> verts;    ///< In world space.
  std::vector<int> tris;
};

}  // namespace Isleforge
