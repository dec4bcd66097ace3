/*
 * Routes each piece to a big mesh of its material and uploads the touched ones late in the frame.
 * AddMesh asks GetBigMesh for a mesh with room, making one if needed, and lets it fill the part;
 * ReturnMesh goes through the part alone. The groups must exist below this object before OnStart,
 * which is where the list that both lookup and upload walk is built.
 */
#include "modules/meshes/BigMeshMaster.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "modules/meshes/WorldMeshes.h"
#include "world/WorldMaster.h"

namespace Isleforge {

BigMeshGroup& BigMeshMaster::AddGroup(std::string name, const Material& material, bool isObjExportable) {
  return object().AddChild(std::move(name)).Add<BigMeshGroup>(material, isObjExportable);
}

void BigMeshMaster::OnStart() { bigMeshGroups = object().GetAllInChildren<BigMeshGroup>(); }

void BigMeshMaster::OnLateUpdate() {
  for (const BigMeshGroup* group : bigMeshGroups) {
    for (BigMesh* bigMesh : group->bigMeshes) MaybeApply(*bigMesh);
  }
}

// Groups are matched by the material's address, so an equal copy is not found. Only vertices count
// as room: with 65000 slots created and 200 of them free, 735 vertices still fit. A new mesh holds
// 65535, so no piece may be larger.
BigMesh* BigMeshMaster::GetBigMesh(const Material& material, int vertCount) {
  const auto group = std::ranges::find(bigMeshGroups, &material, &BigMeshGroup::material);
  if (group == bigMeshGroups.end()) {
    Log::Error("No merged meshes for the material {}", material.shader().name());
    return nullptr;
  }
  for (BigMesh* bigMesh : (*group)->bigMeshes) {
    if (bigMesh->availableCount() >= vertCount) return bigMesh;
  }
  return &AddBigMesh(**group);
}

BigMesh& BigMeshMaster::AddBigMesh(BigMeshGroup& group) {
  SceneObject& holder = group.object().AddChild("BigMesh");
  holder.layer = group.object().layer;
  Mesh& mesh = master.worldMeshes->GetMesh();
  ShowMesh(holder, &mesh, group.material);
  return *group.bigMeshes.emplace_back(&holder.Add<BigMesh>(group, mesh));
}

void BigMeshMaster::AddMesh(BigMeshPart& bigMeshPart, const Material& material, std::span<const float3> verts,
                            std::span<const float3> normals, std::span<const float4> tangents,
                            std::span<const float2> uvs, std::span<const int> tris) {
  BigMesh* bigMesh = GetBigMesh(material, static_cast<int>(verts.size()));
  // Without a group the part stays empty, and a later ReturnMesh on it does nothing.
  if (bigMesh) bigMesh->Add(bigMeshPart, {verts, normals, tangents, uvs, tris});
}

void BigMeshMaster::AddMesh(BigMeshPart& bigMeshPart, const Material& material, const BigMeshList& piece) {
  AddMesh(bigMeshPart, material, piece.verts, piece.normals, piece.tangents, piece.uvs, piece.tris);
}

void BigMeshMaster::ReturnMesh(BigMeshPart& bigMeshPart) {
  if (bigMeshPart.bigMesh) bigMeshPart.bigMesh->Remove(bigMeshPart);
}

void BigMeshMaster::MaybeApply(BigMesh& bigMesh) {
  if (bigMesh.dirty) bigMesh.Apply();
}

}  // namespace Isleforge
