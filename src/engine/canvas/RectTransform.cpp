/*
 * Keeps each rectangle's resolved size and anchor point in step with its parent. The setters store
 * what was asked for, and `Resolve` works out the result from the parent's rectangle. When the
 * size changes, `Resized` resolves the children, which may go on down the tree, and then tells the
 * canvas, the layouts and the listeners. A position needs no such walk, as children are placed
 * relative to their parent.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Layout.h"

namespace Engine {
namespace {

void RequestLayouts(SceneObject* object) {
  if (object) object->ForEach<Layout>([](Layout& layout) { layout.RequestLayout(); });
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* existing = object.Get<RectTransform>()) return *existing;
  RectTransform& added = object.Add<RectTransform>();
  added.Resolve();
  return added;
}

RectTransform& RectTransform::AddChild(std::string name) { return Of(object().AddChild(std::move(name))).Fill(); }

RectTransform* RectTransform::parent() const {
  return object().parent() ? object().parent()->Get<RectTransform>() : nullptr;
}

Rect RectTransform::worldRect() const { return {LocalToWorld(rect().min), LocalToWorld(rect().max)}; }

float2 RectTransform::WorldToLocal(float2 point) const {
  // Takes the object's position off first, because the matrix used for vectors has no translation.
  return WorldToLocalVector(point - float2(object().position()));
}

// Only x and y count: a widget may be scaled flat in z.
float2 RectTransform::WorldToLocalVector(float2 vector) const {
  const glm::mat2 axes(object().localToWorld());
  // An object scaled to nothing has no inverse; zero keeps infinities out of the callers' sums.
  return std::abs(glm::determinant(axes)) < 1e-12f ? float2(0) : glm::inverse(axes) * vector;
}

float2 RectTransform::LocalToWorld(float2 point) const {
  return TransformPoint(object().localToWorld(), float3(point, 0));
}

RectTransform& RectTransform::SetAnchors(float2 min, float2 max) {
  anchors = {min, max};
  Resolve();
  return *this;
}

RectTransform& RectTransform::SetPivot(float2 pivot) {
  if (std::exchange(pivotPoint, pivot) == pivot) return *this;
  Resolve();
  // A new pivot shifts `rect().min` without changing the size, so `Resolve` alone would not reach
  // the children.
  Resized();
  return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(float2 position) {
  object().SetLocalPosition({anchorPoint + position, object().localPosition().z});
  return *this;
}

RectTransform& RectTransform::SetSizeDelta(float2 delta) {
  surplus = delta;
  Resolve();
  return *this;
}

RectTransform& RectTransform::SetOffsets(float2 min, float2 max) {
  // With a central pivot, `Fill(6)` passes 6 and -6 on each axis: the surplus is -12 and the
  // position 6 - 12 / 2 = 0.
  return SetAnchoredPosition(min + (max - min) * pivotPoint).SetSizeDelta(max - min);
}

RectTransform& RectTransform::Fill(float left, float bottom, float right, float top) {
  return SetAnchors({0, 0}, {1, 1}).SetOffsets({left, bottom}, {-right, -top});
}

RectTransform& RectTransform::Pin(float2 anchor, float2 size, float2 offset) {
  // The pivot is set before the position, which is measured from a point that depends on it.
  return SetAnchors(anchor, anchor).SetPivot(anchor).SetAnchoredPosition(offset).SetSizeDelta(size);
}

void RectTransform::OnEnable() {
  Resolve();
  // Layouts place only active children, so the parent's must run again when one comes or goes.
  RequestLayouts(object().parent());
}

void RectTransform::OnDisable() { RequestLayouts(object().parent()); }

void RectTransform::OnChildrenChanged() {
  if (live()) CanvasSystem::Of(*this).Invalidate();
}

void RectTransform::Resolve() {
  const RectTransform* outer = parent();
  const Rect frame = outer ? outer->rect() : Rect{};
  // Read before `anchorPoint` changes, since it is derived from it; writing it back moves the
  // object along with its anchors.
  const float2 position = anchoredPosition();
  const float2 point = frame.min + frame.size() * (anchors.min + anchors.size() * pivotPoint);
  if (std::exchange(anchorPoint, point) != point) SetAnchoredPosition(position);

  // A parent 200 wide, anchors from 0 to 1 and a surplus of -12 give 188. An unchanged size ends
  // the walk down the tree here.
  const float2 size = frame.size() * anchors.size() + surplus;
  if (std::exchange(extent, size) != size) Resized();
}

void RectTransform::Resized() {
  // Children come first, so that listeners to `onResized` find them already resolved.
  for (int i = 0; i < object().childCount(); ++i) {
    if (auto* child = object().child(i).Get<RectTransform>()) child->Resolve();
  }
  if (live()) {
    CanvasSystem::Of(*this).Invalidate();
    RequestLayouts(&object());
    // The parent's layouts go by the sizes of their children, so they are asked as well as this
    // object's own.
    RequestLayouts(object().parent());
  }
  onResized();
}

}  // namespace Engine
