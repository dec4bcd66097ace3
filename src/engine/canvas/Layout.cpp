/*
 * Queues layouts with the canvas system and computes where children go. A request only marks the
 * layout and queues it; `Arrange` does the work later, so many changes cost one pass. The
 * arranging classes write anchors, sizes and positions through `RectTransform`, which passes the
 * changes on to the children's own rectangles.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/CanvasSystem.h"

namespace Engine {
namespace {

// Goes by the child's own switch, so the children are found even while a parent is inactive.
template <class Visit>
void ForEachActiveChild(const SceneObject& parent, Visit&& visit) {
  for (int i = 0; i < parent.childCount(); ++i) {
    auto* child = parent.child(i).Get<RectTransform>();
    if (child && child->object().activeSelf()) visit(*child);
  }
}

float2 With(float2 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

void Layout::RequestLayout() {
  // The order of the tests matters: a layout that is not live must not be marked, or later
  // requests would be ignored.
  if (live() && !std::exchange(queued, true)) CanvasSystem::Of(*this).Queue(*this);
}

void Layout::OnDisable() {
  if (std::exchange(queued, false)) CanvasSystem::Of(*this).Unqueue(*this);
}

void StackLayout::Arrange() {
  const int axis = direction == Direction::Right ? 0 : 1;
  const float sign = direction == Direction::Right ? 1 : -1;
  const float startAnchor = direction == Direction::Right ? 0 : 1;
  RectTransform& own = rectTransform();

  int count = 0;
  float length = 0;
  ForEachActiveChild(object(), [&](RectTransform& child) {
    ++count;
    length += child.size()[axis];
  });
  const float gaps = 2 * padding + spacing * std::max(0, count - 1);
  const float room = fitContent ? length : own.size()[axis] - gaps;

  // Down, with padding 6, spacing 4 and children of 20 and 30 in a rectangle of 100: the gaps are
  // 16 and the room is 84. An alignment of 0.5 starts at 6 + 34 / 2 = 23, and the first child,
  // with its pivot in the middle, gets y = -(23 + 10) = -33.
  float cursor = padding + (share ? 0 : (room - length) * alignment);
  ForEachActiveChild(object(), [&](RectTransform& child) {
    // Read before the anchors are drawn together below, which changes the size of a stretched
    // child.
    const float size = share ? room / count : child.size()[axis];
    const float toPivot = size * std::abs(child.pivot()[axis] - startAnchor);
    child.SetAnchors(With(child.anchorMin(), axis, startAnchor), With(child.anchorMax(), axis, startAnchor));
    child.SetSizeDelta(With(child.sizeDelta(), axis, size));
    child.SetAnchoredPosition(With(child.anchoredPosition(), axis, sign * (cursor + toPivot)));
    cursor += size + spacing;
  });
  // The children now hang on the start edge alone, so this leaves their lengths as they are.
  if (fitContent) own.SetSize(With(own.size(), axis, length + gaps));
}

void GridLayout::SetColumnCount(int count) {
  // `Arrange` divides by the count, so it must not be 0.
  columns = std::max(1, count);
  RequestLayout();
}

void GridLayout::Arrange() {
  int index = 0;
  ForEachActiveChild(object(), [&](RectTransform& child) {
    // The lower left corner in cells, with y upward from the top edge, hence the extra -1. With 3
    // columns, index 4 gives (1, -2); a cell of 100 and a central pivot put the child at (150,
    // -150).
    const float2 cell(index % columns, -(index / columns) - 1);
    child.SetAnchors(Anchor::topLeft, Anchor::topLeft).SetSizeDelta(cellSize);
    child.SetAnchoredPosition((cell + child.pivot()) * cellSize);
    ++index;
  });
}

void ShrinkToFit::Arrange() {
  if (object().childCount() == 0) return;
  SceneObject& content = object().child(0);
  // At least 1, so that an empty rectangle does not divide by zero. Content of 400 by 300 in 200
  // by 200 gives 0.5 and 0.67, and the smaller one is used. The size leaves out the scale, so a
  // repeated run gives the same result.
  const float2 fit = rectTransform().size() / glm::max(RectTransform::Of(content).size(), 1.f);
  const float scale = Clamp01(std::min(fit.x, fit.y));
  content.SetLocalScale({scale, scale, content.localScale().z});
}

}  // namespace Engine
