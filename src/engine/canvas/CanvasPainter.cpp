/*
 * Draws the canvas system's entries from one mesh, cut into batches by texture. The overlay
 * callback compares the system's revision with the one last built and rebuilds when they differ. A
 * rebuild gathers the visible graphics into parallel streams, with one element per vertex in each,
 * and hands them to the mesh.
 */
#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/text/Font.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

bool IsVisible(const CanvasSystem::Entry& entry) {
  if (entry.alpha * entry.graphic->color().a <= 0) return false;
  // Shadows and turned shapes reach beyond their rectangles.
  const Rect area = entry.graphic->rectTransform().worldRect();
  // The diagonal bounds the rectangle at any angle: 30 by 40 gives 50.
  const float reach = glm::length(area.size());
  return Bounds::FromCenter({area.center(), 0}, float3(2 * reach))
      .Intersects({{entry.clip.min, 0}, {entry.clip.max, 0}});
}

}  // namespace

CanvasPainter::CanvasPainter(Runtime& runtime, CanvasSystem& canvases)
    : canvases(canvases), fonts(runtime.Service<Fonts>()) {
  mesh.dynamic = true;
  material.SetTexture("_Glyphs", fonts.atlas());
  runtime.Service<Renderer>().onOverlay.Add([this](RenderDevice& device) { Draw(device); });
}

void CanvasPainter::Draw(RenderDevice& device) {
  static const PropertyId mainTex("_MainTex");
  // Called for its effect: a stale list is remade here, which moves the revision compared next.
  canvases.entries();
  if (std::exchange(builtRevision, canvases.revision()) != canvases.revision()) Rebuild();
  for (const Batch& batch : batches) {
    material.SetTexture(mainTex, batch.texture);
    device.Draw({.mesh = &mesh, .material = &material, .firstIndex = batch.firstIndex, .indexCount = batch.indexCount});
  }
}

void CanvasPainter::Rebuild() {
  const int generation = fonts.generation();
  Gather();
  // If the fonts' generation moves while meshes are being built, they are all built afresh.
  // Marking them only sets flags, so the list stays intact under this loop; the second Gather
  // remakes it.
  if (fonts.generation() != generation) {
    for (const CanvasSystem::Entry& entry : canvases.entries()) entry.graphic->SetVerticesDirty();
    Gather();
  }
  mesh.SetVertices(positions);
  mesh.SetNormals(styles);
  mesh.SetTangents(clips);
  mesh.SetColors(colors);
  for (int channel = 0; channel < Mesh::uvChannelCount; ++channel) mesh.SetUvs(channel, uvs[channel]);
  mesh.SetTriangles(indices);
}

void CanvasPainter::Gather() {
  const auto clear = [](auto&... lists) { (lists.clear(), ...); };
  clear(batches, positions, styles, clips, colors, uvs[0], uvs[1], uvs[2], indices);
  for (const CanvasSystem::Entry& entry : canvases.entries()) {
    if (IsVisible(entry)) Append(entry);
  }
}

void CanvasPainter::Append(const CanvasSystem::Entry& entry) {
  Graphic& graphic = *entry.graphic;
  const UiMesh& source = graphic.mesh();
  const Texture* texture = graphic.texture();
  // A graphic without a texture joins any batch, and a batch without one adopts the first that
  // comes. Plain, icon A, plain, icon B thus make two batches.
  if (batches.empty() || (texture && batches.back().texture && texture != batches.back().texture)) {
    batches.push_back({.firstIndex = static_cast<int>(indices.size())});
  }
  if (texture) batches.back().texture = texture;
  batches.back().indexCount += static_cast<int>(source.indices.size());
  // Source indices count from the graphic's own first vertex. This must run before its positions
  // are added: after a quad's 4 vertices, index 2 becomes 6.
  for (const int index : source.indices) indices.push_back(static_cast<int>(positions.size()) + index);

  const float4x4& toScreen = graphic.object().localToWorld();
  for (const UiVertex& vertex : source.vertices) {
    // The matrix includes the canvas's scale, which the division takes out again.
    const float height = graphic.elevation * TransformVector(toScreen, vertex.normal).z / entry.scaleFactor;
    positions.emplace_back(float2(TransformPoint(toScreen, vertex.position)), entry.clipSoftness);
    styles.emplace_back(static_cast<float>(graphic.shading()), height, entry.scaleFactor);
    clips.emplace_back(entry.clip.min, entry.clip.max);
    colors.push_back(ToColor32(vertex.color * Color(1, 1, 1, entry.alpha)));
    uvs[0].push_back(vertex.uv0);
    uvs[1].push_back(vertex.uv1);
    uvs[2].push_back(vertex.uv2);
  }
}

}  // namespace Engine
