#pragma once

#include <vector>

#include "engine/canvas/CanvasElement.h"

namespace Engine {

class Texture;

/// How a graphic's texture coordinates become colour.
enum class Shading {
  Flat,           ///< The colour alone.
  Picture,        ///< The colour times the texture.
  Glyph,          ///< The glyph atlas gives the coverage.
  DistanceField,  ///< The texture's red is a distance: 0.5 on the edge, more inside.
  Round,          ///< The distance field of a quarter circle, computed in place of a texture.
};

/// How much a distance field changes from one texel to the next. The canvas shader relies on it.
inline constexpr float distanceFieldSlope = 1.f / 16;

/// A part of a texture, in pixels from its bottom left.
struct Sprite {
  const Texture* texture = nullptr;
  float2 textureSize{1};
  Rect textureRect{{0, 0}, {1, 1}};
  float4 border{0};  ///< Left, bottom, right, top.
  Shading shading = Shading::Picture;
  std::string name;

  Rect uvRect() const { return {textureRect.min / textureSize, textureRect.max / textureSize}; }
};

/// For distance fields, `uv1` is (outline, shadow) and `uv2` (cutoff, fill), as offsets from the default look.
struct UiVertex {
  float3 position{0};
  float3 normal = Axis::forward;
  Color color{1};
  float2 uv0{0};
  float2 uv1{0};
  float2 uv2{0};
};

/// Triangles in a graphic's own space.
struct UiMesh {
  void Clear();
  void AddQuad(const Rect& area, const Rect& uv, const Color& color);

  std::vector<UiVertex> vertices;
  std::vector<int> indices;
};

/// For components that change the mesh of the graphic on their object after it has been built.
class IMeshEffect {
 public:
  virtual void ModifyMesh(UiMesh& mesh) = 0;

 protected:
  ~IMeshEffect() = default;
};

/// Something that a canvas draws. By itself it is a rectangle of one colour; with alpha 0 it only catches the pointer.
/// The mesh is kept until the rectangle or the colour changes, or `SetVerticesDirty` is called.
class Graphic : public CanvasElement {
 public:
  Color color() const { return tint; }
  void SetColor(const Color& color);
  void SetAlpha(float alpha) { SetColor({float3(tint), alpha}); }

  void SetVerticesDirty();
  const UiMesh& mesh();

  virtual Shading shading() const { return Shading::Flat; }
  virtual const Texture* texture() const { return nullptr; }

  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { InvalidateCanvas(); }
  void OnMoved() override;

  bool raycastTarget = false;  ///< Whether the pointer can hit its rectangle.
  float elevation = 0;         ///< The strength of a distance field's shadow, times the object's z scale. 1 is usual.

 protected:
  /// Fills the empty mesh.
  virtual void BuildMesh(UiMesh& mesh);

 private:
  Color tint{1};
  UiMesh built;
  Rect builtFor;
  bool dirty = true;
};

/// A sprite stretched over the rectangle; without one, a plain rectangle.
class UiImage : public Graphic {
 public:
  const Sprite* sprite() const { return shown; }
  /// The sprite must outlive its use here.
  void SetSprite(const Sprite* sprite);
  /// Shows a whole picture; none gives the plain rectangle.
  void SetTexture(const Texture* texture);

  Shading shading() const override { return shown ? shown->shading : Shading::Flat; }
  const Texture* texture() const override { return shown ? shown->texture : nullptr; }

  float cornerRadius = 0;  ///< Cuts the corners of a picture round.

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  const Sprite* shown = nullptr;
  Sprite wholeTexture;
};

}  // namespace Engine
