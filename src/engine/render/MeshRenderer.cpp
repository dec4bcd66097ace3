/*
 * Ties renderers to the mesh filter on their object, and keeps a renderer listed with the
 * `Renderer` service while it is enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

namespace Engine {

// Reaches the renderers created before the filter; a later one looks it up in its own `OnCreate`.
void MeshFilter::OnCreate() {
  object().ForEach<MeshRenderer>([this](MeshRenderer& renderer) { renderer.filter = this; });
}

void MeshFilter::OnDestroy() {
  // Renderers hold a plain pointer, which must not outlast the filter.
  object().ForEach<MeshRenderer>([](MeshRenderer& renderer) { renderer.filter = nullptr; });
}

void MeshRenderer::OnCreate() { filter = object().Get<MeshFilter>(); }

void MeshRenderer::OnEnable() { runtime().Service<Renderer>().Add(*this); }

void MeshRenderer::OnDisable() { runtime().Service<Renderer>().Remove(*this); }

MeshFilter& ShowMesh(SceneObject& object, Mesh* mesh, const Material* material) {
  object.Add<MeshRenderer>(material);
  return object.Add<MeshFilter>(mesh);
}

}  // namespace Engine
