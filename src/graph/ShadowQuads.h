#pragma once

#include <vector>

#include "world/Isleforge.h"

namespace Isleforge::Graphs {

/// Keeps one flat quad under each cell that stands on something, in the meshes that the ambient occlusion is drawn
/// from. A freed quad stays in its chunk, shrunk to a point, until its index is used again.
class ShadowQuads {
 public:
  /// Gives the cell a quad, changes what its quad shows, or frees it, as its bottom corners demand.
  void Refresh(Qube& qube, AoBaker& baker);
  void Free(Qube& qube, AoBaker& baker);

  std::vector<int> shadowMeshIndexes;  ///< The free ones; the last is used first.
  int shadowMeshIndexIterator = 0;     ///< The first that was never used.

 private:
  int TakeIndex(AoBaker& baker);
  void Place(Qube& qube, AoBaker& baker);
};

}  // namespace Isleforge::Graphs
