/*
 * Flattens the enabled canvases into one list from back to front, which the painter draws and
 * Raycast searches from the end. Changes merely set a stale flag; the next call of entries() runs
 * waiting layouts, walks the trees and raises the revision. The Input phase fits the canvases to a
 * changed screen, and the Layout phase empties the layout queue.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/Layout.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"

namespace Engine {

CanvasSystem::CanvasSystem(Runtime& runtime)
    : runtime(runtime), painter(std::make_unique<CanvasPainter>(runtime, *this)) {
  runtime.On(Phase::Input).Add([this] { FollowScreen(); });
  runtime.On(Phase::Layout).Add([this] { FlushLayout(); });
}

CanvasSystem::~CanvasSystem() = default;

CanvasSystem& CanvasSystem::Of(const Component& component) { return component.runtime().Service<CanvasSystem>(); }

void CanvasSystem::FlushLayout() {
  // Layouts that keep undoing each other's work must not hang the game.
  constexpr int maxRuns = 10000;
  for (int run = 0; run < maxRuns && !waiting.empty(); ++run) {
    Layout& layout = *waiting.back();
    // The layout leaves the queue before it runs, so whatever Arrange queues is kept and, being
    // newest, runs next.
    waiting.pop_back();
    layout.Arrange();
    layout.queued = false;
  }
}

const std::vector<CanvasSystem::Entry>& CanvasSystem::entries() {
  FlushLayout();
  // The flag falls before the walk, so an invalidation during it would last until the next call.
  if (!std::exchange(stale, false)) return list;
  list.clear();
  for (const Canvas* canvas : canvases) {
    Collect(canvas->object(), {.clip = {{0, 0}, runtime.host.display.size}, .scaleFactor = canvas->scaleFactor()});
  }
  ++rebuilds;
  return list;
}

SceneObject* CanvasSystem::Raycast(float2 screenPoint) {
  const std::vector<Entry>& all = entries();
  const auto hit = std::find_if(all.rbegin(), all.rend(), [&](const Entry& entry) {
    if (!entry.hittable || !entry.graphic->raycastTarget || !entry.clip.Contains(screenPoint)) return false;
    const RectTransform& area = entry.graphic->rectTransform();
    // An object scaled to zero in x and y covers nothing and is passed over before its matrix has
    // to be inverted.
    return float2(area.object().lossyScale()) != float2(0) && area.rect().Contains(area.WorldToLocal(screenPoint));
  });
  return hit == all.rend() ? nullptr : &hit->graphic->object();
}

void CanvasSystem::NoteTyping() { lastTypingFrame = Time::frameCount(); }

// The extra frame makes the answer independent of who runs first: typing noted in frame 10 still
// counts in 11, but not in 12.
bool CanvasSystem::typing() const { return Time::frameCount() <= lastTypingFrame + 1; }

void CanvasSystem::Add(Canvas& canvas) {
  // Equal orders keep the order of enabling. The value is read here alone, so changing it on an
  // enabled canvas does not move the canvas.
  canvases.insert(std::ranges::upper_bound(canvases, canvas.sortingOrder, {}, &Canvas::sortingOrder), &canvas);
  Invalidate();
}

void CanvasSystem::Remove(Canvas& canvas) {
  std::erase(canvases, &canvas);
  Invalidate();
}

void CanvasSystem::FollowScreen() {
  if (std::exchange(screenSize, runtime.host.display.size) == runtime.host.display.size) return;
  for (Canvas* canvas : canvases) canvas->FitToScreen();
  Invalidate();
}

// The state is passed by value, so what one child adds does not reach its siblings.
void CanvasSystem::Collect(const SceneObject& object, Entry inherited) {
  if (!object.activeSelf()) return;
  // Reading the matrix makes the object report its next move.
  object.localToWorld();
  if (const auto* group = object.Get<CanvasGroup>(); group && group->live()) {
    inherited.alpha *= Clamp01(group->alpha());
    inherited.hittable &= group->blocksRaycasts();
  }
  inherited.graphic = object.Get<Graphic>();
  // Added before the mask narrows the clip, so a mask does not cut the graphic on its own object.
  if (inherited.graphic && inherited.graphic->live()) list.push_back(inherited);
  if (const auto* mask = object.Get<RectMask>(); mask && mask->live()) {
    const Rect window = mask->rectTransform().worldRect();
    inherited.clip = {glm::max(inherited.clip.min, window.min), glm::min(inherited.clip.max, window.max)};
    // The innermost mask's softness replaces an outer one's, whereas the clips intersect.
    inherited.clipSoftness = mask->softness * inherited.scaleFactor;
  }
  for (int i = 0; i < object.childCount(); ++i) Collect(object.child(i), inherited);
}

}  // namespace Engine
