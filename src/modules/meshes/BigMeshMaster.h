#pragma once

#include <vector>

#include "modules/meshes/BigMeshGroup.h"

namespace Isleforge {

/// Draws the whole town with a few large meshes for each material. Modules and props come and go as pieces; each mesh
/// that they touched is uploaded once, late in the frame.
class BigMeshMaster : public Component {
 public:
  explicit BigMeshMaster(WorldMaster& master) : master(master) {}

  /// For scene set-up: every material that is merged needs a group.
  BigMeshGroup& AddGroup(std::string name, const Material& material, bool isObjExportable);

  /// Gathers the groups below its object.
  void OnStart();
  void OnLateUpdate();

  /// The material's first big mesh with that much room, or a new one. Null, and logged, if the material has no group.
  BigMesh* GetBigMesh(const Material& material, int vertCount);
  /// The part must be empty. Normals, tangents and UVs may be left out.
  void AddMesh(BigMeshPart& bigMeshPart, const Material& material, std::span<const float3> verts,
               std::span<const float3> normals, std::span<const float4> tangents, std::span<const float2> uvs,
               std::span<const int> tris);
  void AddMesh(BigMeshPart& bigMeshPart, const Material& material, const BigMeshList& piece);
  /// Does nothing to an empty part.
  static void ReturnMesh(BigMeshPart& bigMeshPart);
  static void MaybeApply(BigMesh& bigMesh);

  std::vector<BigMeshGroup*> bigMeshGroups;

 private:
  BigMesh& AddBigMesh(BigMeshGroup& group);

  WorldMaster& master;
};

}  // namespace Isleforge
