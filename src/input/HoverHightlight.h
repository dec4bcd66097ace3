#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge::Quads {
struct Quad;
}

namespace Isleforge::Modules {
struct ModuleMesh;
struct Orientation;
}  // namespace Isleforge::Modules

namespace Isleforge {

/// Marks where the next click would act. The mark is a shell: a copy of the house surfaces in the cells round the edge
/// along which a voxel would be added, or flat quads on open water. Each vertex carries its place across that edge
/// (first UVs) and along it (second UVs), from which the shader draws the outline.
class HoverHightlight : public Component {
 public:
  void OnStart();
  /// Shows the mark for the last pick, in this frame only.
  void Draw();

  WorldMaster* master = nullptr;
  Mesh* mesh = nullptr;
  Material drawMaterial{"world/Hover"};
  Material ghostMaterial{"world/HoverGhost"};

 private:
  void AddSideFace(const HoverData& hover);
  void AddTopOrBottom(const HoverData& hover);
  void AddWaterQuad(Quad quad, int corner);
  /// The edge runs from `corner` to `oppositeCorner`, with `upCorner` above it.
  void AddQube(const Qube* qube, int corner, int oppositeCorner, int upCorner);
  void AddMesh(const Qube& qube, const ModuleMesh& source, const Modules::Orientation& orientation,
               const float4x4& toEdge);
  const Qube* FindQube(const Quad& quad, int level) const;

  std::vector<float3> verts, normals;
  std::vector<float2> uvs, uv2s;
  std::vector<int> tris;
  float zOffset = 0;  ///< How far along the edge the surface crosses it.
};

}  // namespace Isleforge
