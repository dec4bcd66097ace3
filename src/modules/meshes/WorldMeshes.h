#pragma once

#include <deque>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// Pools of dynamic meshes and of objects that show one, so that a warm rebuild makes neither. The spare filter objects
/// are the children of this component's object. What is handed out is the caller's until it is handed back, once.
class WorldMeshes : public Component {
 public:
  Mesh& GetNewMesh();
  Mesh& GetMesh();
  void ReturnMesh(Mesh& mesh);

  static MeshFilter& GetNewMeshFilter(SceneObject& parent);
  /// It may still hold the mesh of its last user.
  MeshFilter& GetMeshFilterOnly(SceneObject& parent);
  /// With an empty mesh.
  MeshFilter& GetMeshFilter(SceneObject& parent);
  /// Leaves the filter its mesh.
  void ReturnMeshFilterOnly(MeshFilter& filter);
  /// With its mesh.
  void ReturnMeshFilter(MeshFilter& filter);
  /// Those among the container's children.
  void ReturnMeshFilters(SceneObject& container);

  /// Tops both pools up; true if the frame's budget ran out.
  bool IterateRefillPools(const WorldMaster& master);

  int lentMeshCount() const { return static_cast<int>(meshes.size() - meshStack.size()); }

  std::vector<Mesh*> meshStack;

 private:
  std::deque<Mesh> meshes;  ///< All that were ever made.
};

}  // namespace Isleforge
