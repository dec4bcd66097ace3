#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Gives an object a rectangle that hangs on anchors in its parent's rectangle. Every change takes effect at once, in
/// the children too. The object's position is the pivot's, and may also be set directly.
/// Under a canvas, world space is the screen: pixels from the bottom left.
class RectTransform : public Component {
 public:
  /// The object's own, added if it has none.
  static RectTransform& Of(SceneObject& object);
  /// A new last child that fills this rectangle.
  RectTransform& AddChild(std::string name);
  RectTransform* parent() const;

  /// Around the pivot, in the object's own space.
  Rect rect() const { return Rect::FromSize(-pivotPoint * extent, extent); }
  float2 size() const { return extent; }
  /// The corners carried into world space; for objects that are not turned.
  Rect worldRect() const;
  float2 WorldToLocal(float2 point) const;
  float2 WorldToLocalVector(float2 vector) const;
  float2 LocalToWorld(float2 point) const;

  /// Fractions of the parent's rectangle. Changing them keeps `anchoredPosition` and `sizeDelta`.
  float2 anchorMin() const { return anchors.min; }
  float2 anchorMax() const { return anchors.max; }
  RectTransform& SetAnchors(float2 min, float2 max);
  RectTransform& SetAnchorMin(float2 min) { return SetAnchors(min, anchors.max); }
  RectTransform& SetAnchorMax(float2 max) { return SetAnchors(anchors.min, max); }

  /// A fraction of the own rectangle.
  float2 pivot() const { return pivotPoint; }
  RectTransform& SetPivot(float2 pivot);

  /// The pivot's distance from its place between the anchors.
  float2 anchoredPosition() const { return float2(object().localPosition()) - anchorPoint; }
  RectTransform& SetAnchoredPosition(float2 position);
  /// How much larger it is than the space between its anchors.
  float2 sizeDelta() const { return surplus; }
  RectTransform& SetSizeDelta(float2 delta);
  RectTransform& SetSize(float2 size) { return SetSizeDelta(surplus + (size - extent)); }
  RectTransform& SetWidth(float width) { return SetSize({width, extent.y}); }
  RectTransform& SetHeight(float height) { return SetSize({extent.x, height}); }

  /// The lower left corner from the lower left anchor, and the upper right one from the upper right anchor.
  float2 offsetMin() const { return anchoredPosition() - surplus * pivotPoint; }
  float2 offsetMax() const { return anchoredPosition() + surplus * (1.f - pivotPoint); }
  RectTransform& SetOffsets(float2 min, float2 max);
  RectTransform& SetOffsetMin(float2 min) { return SetOffsets(min, offsetMax()); }
  RectTransform& SetOffsetMax(float2 max) { return SetOffsets(offsetMin(), max); }

  /// Fills the parent, less a margin on each side.
  RectTransform& Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
  RectTransform& Fill(float left, float bottom, float right, float top);
  /// Takes a fixed size, with pivot and anchors at one point (see `Anchor`).
  RectTransform& Pin(float2 anchor, float2 size, float2 offset = float2(0));

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { Resolve(); }
  void OnChildrenChanged() override;

  Event<> onResized;

 private:
  void Resolve();
  void Resized();

  Rect anchors{float2(0.5f), float2(0.5f)};
  float2 pivotPoint{0.5f};
  float2 surplus{0};
  float2 extent{0};
  float2 anchorPoint{0};  ///< In the parent's space.
};

/// Points of a rectangle, as fractions of it.
namespace Anchor {
inline constexpr float2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr float2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr float2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace Anchor

}  // namespace Engine
