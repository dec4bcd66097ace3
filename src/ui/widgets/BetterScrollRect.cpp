/*
 * Converts between the content's world position and a normalised one, and moves the object
 * accordingly. A drag moves the content directly and collects samples; its end turns them into a
 * velocity and sets a target clamped to 0 to 1. OnLateFrame, idle during a drag, eases the current
 * value toward that target, adds wheel and momentum, and writes the position.
 */
#include "ui/widgets/BetterScrollRect.h"

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr float easingSpeed = 11;
constexpr float screensPerNotch = 0.1f;
constexpr double flingSeconds = 0.2;
constexpr float negligible = 1e-10f;

}  // namespace

/// The content's travel in world space.
struct BetterScrollRect::Context {
  // For example, start 0 and end -200 overflow, so 0.25 gives -50. With start 0 and end 60 the
  // content fits, and an anchor of 0.5 holds it at 30.
  float2 Place(float2 normalized) const { return start + (end - start) * glm::mix(anchor, normalized, overflows()); }

  /// An axis along which the content fits keeps its value from `otherwise`.
  float2 Normalize(float2 position, float2 otherwise) const {
    for (int axis = 0; axis < 2; ++axis) {
      // Only overflowing axes are divided, so `end - start` is never zero here.
      if (overflows()[axis]) otherwise[axis] = 1 - (end - position)[axis] / (end - start)[axis];
    }
    return otherwise;
  }

  glm::bvec2 overflows() const { return glm::greaterThan(start, end); }

  float2 start;  ///< Its position at 0.
  float2 end;    ///< Its position at 1.
  float2 anchor;
  float2 active;  ///< 1 along an axis that scrolls, else 0.
};

BetterScrollRect::Context BetterScrollRect::Measure() const {
  const Rect viewport = rectTransform().parent()->worldRect();
  const Rect content = rectTransform().rect();
  const float2 scale = object().lossyScale();
  Context context{viewport.min - content.min * scale, viewport.max - content.max * scale, unclampedAnchor};
  // Bit 0 of the mode is x and bit 1 is y: Vertical, which is 2, gives 0 for x and 1 for y.
  for (int axis = 0; axis < 2; ++axis)
    context.active[axis] = context.overflows()[axis] && static_cast<int>(mode) >> axis & 1;
  return context;
}

float2 BetterScrollRect::GetScrollableSize() const {
  const Context context = Measure();
  return glm::max(context.start - context.end, 0.f);
}

void BetterScrollRect::OnBeginDrag(PointerEvent& event) {
  if (std::exchange(dragging, true)) return;
  drags.clear();
  dragPointerId = event.pointerId;
  onBeginDrag();
}

void BetterScrollRect::OnDrag(PointerEvent& event) {
  if (!dragging || event.pointerId != dragPointerId) return;
  // One sample per time value keeps the divisor in OnEndDrag above zero.
  if (!drags.empty() && drags.back().time == Time::unscaledTime()) return;
  DropOldSamples();
  MoveTo(float2(object().position()) + event.delta * Measure().active);
  drags.push_back({event.position, Time::unscaledTime()});
}

void BetterScrollRect::OnEndDrag(PointerEvent& event) {
  if (!dragging || event.pointerId != dragPointerId) return;
  const Context context = Measure();
  DropOldSamples();
  if (drags.size() >= 2) {
    const auto seconds = static_cast<float>(drags.back().time - drags.front().time);
    velocity = (drags.back().position - drags.front().position) / seconds * context.active;
  }
  normPosCurrent = context.Normalize(object().position(), normPosCurrent);
  // The current value may lie past an end; the clamped target is what pulls it back.
  normPosTarget = glm::clamp(normPosCurrent, 0.f, 1.f);
  dragging = false;
  onEndDrag();
}

void BetterScrollRect::OnLateFrame() {
  if (dragging) return;
  const Context context = Measure();
  // The exponential makes the easing independent of the frame rate: at 1/60 s about 83% of the gap
  // remains.
  normPosCurrent = Lerp(normPosTarget, normPosCurrent, std::exp(-easingSpeed * Time::unscaledDeltaTime()));
  float2 current = context.Place(normPosCurrent);
  float2 target = context.Place(normPosTarget);

  const Host& host = runtime().host;
  if (hovered && SqrLength(host.input.wheel) >= negligible) {
    // On a display 1080 high, a wheel value of 1 pushes by -108. Adding it to the velocity as well
    // lets the block below run, which stores the moved target.
    const float2 push = -screensPerNotch * host.display.size.y * host.input.wheel * context.active;
    target += push;
    velocity += push;
    onScroll();
  }

  if (SqrLength(velocity) >= negligible) {
    velocity *= context.active;
    current += velocity * Time::deltaTime();
    target += velocity * Time::deltaTime();
    normPosCurrent = context.Normalize(current, normPosCurrent);
    normPosTarget = glm::clamp(context.Normalize(target, normPosTarget), 0.f, 1.f);
    velocity *= Clamp01(WorldMaster::expTSlow);
  }
  MoveTo(current);
}

// A drag left open here would keep OnLateFrame returning early after the object is shown again.
void BetterScrollRect::OnDisable() {
  velocity = {0, 0};
  dragging = false;
}

void BetterScrollRect::MoveTo(float2 position) {
  object().SetLocalPosition({rectTransform().parent()->WorldToLocal(position), object().localPosition().z});
}

void BetterScrollRect::DropOldSamples() {
  std::erase_if(drags, [](const Sample& sample) { return Time::unscaledTime() - sample.time > flingSeconds; });
}

}  // namespace Isleforge::Ui
