/*
 * Builds and keeps the meshes of rectangles and images. A request for the mesh rebuilds it if it
 * is dirty or the rectangle has changed: BuildMesh fills it, then the effects on the same object
 * alter it. Setters mark the mesh dirty and, on a live graphic, the canvas stale; a move makes
 * only the canvas stale.
 */
#include "engine/canvas/Graphic.h"

namespace Engine {
namespace {

/// A fan whose rim fades out over `fringe`, which smooths the cut without multisampling.
void AddRoundedRect(UiMesh& mesh, const Rect& area, const Rect& uv, const Color& color, float radius, float fringe) {
  constexpr int stepsPerCorner = 8;
  constexpr float2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  const auto add = [&](float2 point, float alpha) {
    // The outer rim lies beyond the area, so the clamp gives it the texture coordinates of the
    // edge.
    const float2 fraction = glm::clamp((point - area.min) / area.size(), 0.f, 1.f);
    mesh.vertices.push_back(
        {.position = {point, 0}, .color = color * Color(1, 1, 1, alpha), .uv0 = uv.min + uv.size() * fraction});
  };

  add(area.center(), 1);
  for (int corner = 0; corner < 4; ++corner) {
    // The arc's centre, inset by the radius from both sides: for 100 by 40 with radius 10 it is 40
    // and 10 from the middle.
    const float2 hub = area.center() + corners[corner] * (area.size() / 2.f - radius);
    for (int step = 0; step <= stepsPerCorner; ++step) {
      const float angle = (corner + static_cast<float>(step) / stepsPerCorner) * pi / 2;
      const float2 outward(std::cos(angle), std::sin(angle));
      // The opaque and the clear point straddle the true edge, half a fringe to either side.
      add(hub + outward * (radius - fringe / 2), 1);
      add(hub + outward * (radius + fringe / 2), 0);
    }
  }
  constexpr int spokes = 4 * (stepsPerCorner + 1);
  for (int spoke = 0; spoke < spokes; ++spoke) {
    // Vertex 0 is the centre, followed by an inner and an outer vertex for each of the 36 spokes.
    // One triangle fills inward and two make the fringe.
    const int a = 1 + 2 * spoke;
    const int b = 1 + 2 * ((spoke + 1) % spokes);
    mesh.indices.insert(mesh.indices.end(), {0, b, a, a, b, b + 1, a, b + 1, a + 1});
  }
}

}  // namespace

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
}

void UiMesh::AddQuad(const Rect& area, const Rect& uv, const Color& color) {
  const int first = static_cast<int>(vertices.size());
  for (const float2& corner : {Anchor::bottomLeft, Anchor::topLeft, Anchor::topRight, Anchor::bottomRight}) {
    vertices.push_back(
        {.position = {area.min + area.size() * corner, 0}, .color = color, .uv0 = uv.min + uv.size() * corner});
  }
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Graphic::SetColor(const Color& color) {
  if (std::exchange(tint, color) != color) SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
  dirty = true;
  if (live()) InvalidateCanvas();
}

const UiMesh& Graphic::mesh() {
  const Rect area = rectTransform().rect();
  if (!dirty && builtFor == area) return built;
  built.Clear();
  BuildMesh(built);
  object().ForEach<IMeshEffect>([this](IMeshEffect& effect) { effect.ModifyMesh(built); });
  // Set after the build, so a SetVerticesDirty from BuildMesh or an effect does not cause another
  // one.
  builtFor = area;
  dirty = false;
  return built;
}

void Graphic::OnMoved() {
  if (live()) InvalidateCanvas();
}

void Graphic::BuildMesh(UiMesh& mesh) { mesh.AddQuad(rectTransform().rect(), {{0, 0}, {1, 1}}, tint); }

void UiImage::SetSprite(const Sprite* sprite) {
  if (std::exchange(shown, sprite) != sprite) SetVerticesDirty();
}

void UiImage::SetTexture(const Texture* texture) {
  // The sprite's default size and rectangle are both 1, so it spans the whole texture whatever its
  // real size. Its address stays the same between textures, so comparing pointers as SetSprite
  // does would miss a change.
  wholeTexture.texture = texture;
  shown = texture ? &wholeTexture : nullptr;
  SetVerticesDirty();
}

void UiImage::BuildMesh(UiMesh& mesh) {
  const Rect area = rectTransform().rect();
  const Rect uv = shown ? shown->uvRect() : Rect{{0, 0}, {1, 1}};
  // At most half the shorter side: 30 on a 100 by 40 area becomes 20. A collapsed area gives no
  // radius and takes the plain quad, which avoids dividing by its size.
  const float radius = std::min({cornerRadius, area.width() / 2, area.height() / 2});
  if (radius > 0) {
    // The fringe is one pixel wide at scales from 1 up, and one unit below that.
    AddRoundedRect(mesh, area, uv, color(), radius, 1 / std::max(1.f, object().lossyScale().x));
  } else {
    mesh.AddQuad(area, uv, color());
  }
}

}  // namespace Engine
