#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Says which mesh an object shows.
class MeshFilter : public Component {
 public:
  explicit MeshFilter(Mesh* mesh = nullptr) : sharedMesh(mesh) {}

  void OnCreate() override;
  void OnDestroy() override;

  Mesh* sharedMesh;  ///< Borrowed; may be null.
};

/// While live, shows the mesh of its object's `MeshFilter` to the cameras that see its object's layer.
class MeshRenderer : public Component {
 public:
  explicit MeshRenderer(const Material* material = nullptr) : sharedMaterial(material) {}

  const Mesh* mesh() const { return filter ? filter->sharedMesh : nullptr; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  const Material* sharedMaterial;  ///< Borrowed; with none, nothing is drawn.
  PropertyBlock properties;        ///< These hold over the material's.

 private:
  friend class MeshFilter;
  friend class Renderer;

  const MeshFilter* filter = nullptr;
  size_t listSlot = 0;
};

/// Gives `object` a renderer and a filter.
MeshFilter& ShowMesh(SceneObject& object, Mesh* mesh, const Material* material);

}  // namespace Engine
