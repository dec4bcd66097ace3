/*
 * Keeps spare meshes on a stack and spare filter objects as inactive children of its own object,
 * and makes new ones when a pool is empty. Getting and returning move things between pool and
 * user, while IterateRefillPools stocks up ahead of need.
 */
#include "modules/meshes/WorldMeshes.h"

#include "engine/scene/SceneObject.h"
#include "world/LayerMaster.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

constexpr int spareCount = 10;

}  // namespace

Mesh& WorldMeshes::GetNewMesh() {
  // A deque keeps references to its elements valid as it grows at the end, so handed-out meshes
  // stay where they are.
  Mesh& mesh = meshes.emplace_back();
  mesh.dynamic = true;
  return mesh;
}

Mesh& WorldMeshes::GetMesh() {
  if (meshStack.empty()) return GetNewMesh();
  Mesh& mesh = *meshStack.back();
  meshStack.pop_back();
  return mesh;
}

void WorldMeshes::ReturnMesh(Mesh& mesh) {
  // Cleared on the way in, so GetMesh can hand out a spare as it is.
  mesh.Clear();
  meshStack.push_back(&mesh);
}

MeshFilter& WorldMeshes::GetNewMeshFilter(SceneObject& parent) {
  return ShowMesh(parent.AddChild("Mesh"), nullptr, nullptr);
}

MeshFilter& WorldMeshes::GetMeshFilterOnly(SceneObject& parent) {
  if (object().childCount() == 0) return GetNewMeshFilter(parent);
  SceneObject& spare = object().child(object().childCount() - 1);
  spare.SetParent(parent);
  spare.SetActive(true);
  return *spare.Get<MeshFilter>();
}

MeshFilter& WorldMeshes::GetMeshFilter(SceneObject& parent) {
  MeshFilter& filter = GetMeshFilterOnly(parent);
  filter.sharedMesh = &GetMesh();
  return filter;
}

void WorldMeshes::ReturnMeshFilterOnly(MeshFilter& filter) {
  SceneObject& spare = filter.object();
  spare.SetActive(false);
  spare.layer = LayerMaster::defaultLayer;
  spare.SetParent(object());
  // Comes after SetParent, since the local placement is relative to the new parent.
  spare.ResetLocalPlacement();
}

void WorldMeshes::ReturnMeshFilter(MeshFilter& filter) {
  // The filter forgets the mesh before both are pooled, or its next user could share the mesh with
  // someone else.
  if (Mesh* mesh = std::exchange(filter.sharedMesh, nullptr)) ReturnMesh(*mesh);
  ReturnMeshFilterOnly(filter);
}

void WorldMeshes::ReturnMeshFilters(SceneObject& container) {
  // Runs backwards because each returned filter leaves the container, which would shift the
  // children after it.
  for (int i = container.childCount() - 1; i >= 0; --i) {
    if (auto* filter = container.child(i).Get<MeshFilter>()) ReturnMeshFilter(*filter);
  }
}

bool WorldMeshes::IterateRefillPools(const WorldMaster& master) {
  while (object().childCount() < spareCount) {
    ReturnMeshFilterOnly(GetNewMeshFilter(object()));
    // The budget is asked after each new object, so every call with a shortage makes at least one.
    if (!master.KeepGoing()) return true;
  }
  while (meshStack.size() < spareCount) {
    meshStack.push_back(&GetNewMesh());
    if (!master.KeepGoing()) return true;
  }
  return false;
}

}  // namespace Isleforge
