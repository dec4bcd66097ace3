#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "world/Isleforge.h"

namespace Isleforge::Props {

/// Copies of meshes that differ only by a shift of their UVs, each made when it is first asked for.
class MeshVariants {
 public:
  /// From the atlas's first colour cell to that of `voxelType`, 0 to 15.
  static float2 ColorOffset(int voxelType) { return float2(voxelType & 3, voxelType >> 2) * 0.25f; }

  /// `mesh` may itself be a variant: it stands for its source. Variant 0 is the source, and ignores `uvOffset`.
  Mesh& Get(Mesh& mesh, size_t variant, float2 uvOffset);

 private:
  using Group = std::vector<Mesh*>;

  std::unordered_map<const Mesh*, Group*> groupOf;
  std::deque<Group> groups;
  std::deque<Mesh> copies;
};

}  // namespace Isleforge::Props
