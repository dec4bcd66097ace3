/*
 * Turns clicks and drags on the pad into angles for the shadow baker, and draws the handles from
 * the angle the baker reports. Input thus never moves a handle directly: Aim sets the baker, and
 * OnFrame places everything again when the baker's angle differs from the cached one. Positions
 * are shares of the pad, 0 to 1 from its lower to its upper edge.
 */
#include "ui/hud/SunButton.h"

#include "engine/canvas/Graphic.h"
#include "modules/look/ShadowBaker.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr glm::bvec2 alongX{true, false}, alongY{false, true}, freely{true, true};
/// The ghost shows while the handle is within this share of the pad's width from an edge.
constexpr float ghostReach = 0.08f;

// The mix takes the new coordinate on each axis that is true and keeps the old one on the others,
// so one point can serve handles that slide along a single axis. Depth is kept.
void Move(RectTransform& handle, float2 screenPoint, glm::bvec2 axes) {
  const float3 from = handle.object().localPosition();
  handle.object().SetLocalPosition({glm::mix(float2(from), handle.parent()->WorldToLocal(screenPoint), axes), from.z});
}

// One state drives the handle, its marker on the track and its ring, so the three grow and fade
// together.
void BindSize(UpdateState& size, RectTransform& handle, RectTransform& trackHandle, RectTransform& circle) {
  size.SubscribeScale(handle.object(), UpdateState::Axis::XY, 0, 1)
      .SubscribeScale(trackHandle.object(), UpdateState::Axis::X, 0, 1)
      .Subscribe([group = circle.object().Get<CanvasGroup>()](float alpha) { group->SetAlpha(alpha); });
  UiMaster::AddState(size);
}

}  // namespace

void SunButton::OnClick(const PointerEvent& event, const SunSlider& slider) {
  Aim(slider, PadCoordinates(event.position));
}

// The drag starts from the handle's place and not the pointer's, so grabbing it off centre does
// not make the sun jump.
void SunButton::OnBeginDrag(const PointerEvent&, const SunSlider& slider) {
  start = PadCoordinates(handleBoth->object().position());
  currentSlider = &slider;
}

void SunButton::OnDrag(const PointerEvent& event, const SunSlider& slider) {
  // The whole offset since the press is added to the start, so no error builds up from frame to
  // frame. On a pad 200 wide, a start of 0.9 and 50 to the right give 1.15. The azimuth may pass
  // 1, since PlaceHandles wraps it to 0.15, but the height must stay on the pad.
  const float2 angle =
      start + bothContainer->WorldToLocalVector(event.position - event.pressPosition) / bothContainer->size();
  Aim(slider, {angle.x, Clamp01(angle.y)});
}

void SunButton::OnEndDrag(const PointerEvent&, const SunSlider&) {
  start = current;
  handle0scale.SetTarget(1);
  handle1scale.SetTarget(0);
  currentSlider = nullptr;
}

void SunButton::PushValues() { baker().SetAngle(current); }

void SunButton::PushBulbColors() {
  const Color color(float3(bulbColor.Evaluate(current.y)), 1);
  for (RectTransform* handle : {handleBoth, handleBoth1}) {
    handle->object().GetInChildren<Graphic>(Inactive::Include)->SetColor(color);
  }
}

void SunButton::OnSetup(UiMaster&) {
  BindSize(handle0scale, *handleBoth, *handleX, *circle0);
  BindSize(handle1scale, *handleBoth1, *handleX1, *circle1);
  // A new size moves the handles even if the sun stands still, so the next frame must place them
  // again.
  bothContainer->onResized.Add([this] { placed = false; });
}

void SunButton::OnFrame() {
  if (!master) return;
  if (!std::exchange(placed, true) || current != baker().current) {
    // PlaceHandles and PushBulbColors both read this copy, so it is refreshed first.
    current = baker().current;
    PlaceHandles();
    PushBulbColors();
  }
  // Dragging the height alone never brings up the ghost. SetGamepad sets sliderBoth, so steering
  // by stick does count.
  const bool turning = currentSlider && currentSlider != sliderY;
  turning ? handle1scale.SetCurrentOrTarget(scale1) : handle1scale.SetTarget(0);
}

ShadowBaker& SunButton::baker() const { return *master->worldMaster->shadowBaker; }

float2 SunButton::PadCoordinates(float2 screenPoint) const {
  const Rect pad = bothContainer->rect();
  const float2 point = bothContainer->WorldToLocal(screenPoint);
  return {InverseLerp(pad.min.x, pad.max.x, point.x), InverseLerp(pad.min.y, pad.max.y, point.y)};
}

void SunButton::Aim(const SunSlider& slider, float2 angle) {
  if (&slider == sliderX) return baker().SetX(angle.x);
  if (&slider == sliderY) return baker().SetY(angle.y);
  baker().SetAngle(angle);
}

void SunButton::PlaceHandles() {
  const float azimuth = Mod(current.x, 1.f);
  // The ghost is one whole turn away, on the side the handle is nearer to. An azimuth of 0.95 puts
  // it at -0.05, just past the left edge.
  const float ghostAzimuth = azimuth + (azimuth > 0.5f ? -1 : 1);
  const Rect pad = bothContainer->rect();
  const float2 main = bothContainer->LocalToWorld(pad.min + pad.size() * float2(azimuth, current.y));
  const float2 ghost = bothContainer->LocalToWorld(pad.min + pad.size() * float2(ghostAzimuth, current.y));

  Move(*handleBoth, main, freely);
  Move(*circle0, main, freely);
  Move(*handleX, main, alongX);
  Move(*handleY, main, alongY);
  Move(*horizontalLine, main, alongY);
  Move(*handleBoth1, ghost, freely);
  Move(*circle1, ghost, freely);
  Move(*handleX1, ghost, alongX);
  // Gives 0 at a distance of 0.58 from the middle and 1 at 0.5, the edge itself. The ghost at
  // -0.05 is 0.55 away, so it gets 0.03 / 0.08, about 0.38.
  if (currentSlider != sliderY) scale1 = InverseLerp(0.5f + ghostReach, 0.5f, std::abs(ghostAzimuth - 0.5f));
}

}  // namespace Isleforge::Ui
