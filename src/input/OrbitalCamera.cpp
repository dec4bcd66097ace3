/*
 * Keeps the camera's state as fractions and turns it into a position once a frame. Input methods
 * and graph events mostly change targets; `OnLateFrame` eases toward them, applies the fling,
 * derives the distances and places the camera. Panning, zooming and pitch read the distances left
 * by the last step, so they work in the scale of the view on screen. An empty town has no extent
 * to pan in, so its bounds are moved instead.
 */
#include "input/OrbitalCamera.h"

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "graph/Graph.h"
#include "input/GamepadScreenCursor.h"
#include "modules/look/WorldView.h"
#include "ui/GameViewRect.h"
#include "ui/overlays/Dim.h"
#include "world/WorldMaster.h"
#include "world/grid/GridLattice.h"

namespace Isleforge::Ui {
namespace {

using HexBox = OrbitalCamera::HexBox;

constexpr float nearFieldOfView = 35;
constexpr float farFieldOfView = 16;
constexpr float nearestDistance = 2;
constexpr float emptyTownPullBack = 1.4f;
constexpr float dimPullBack = 1.03f;
constexpr float viewBeyondPivot = 1000;
/// A drag near the horizon would otherwise throw an empty town further than the grid can count.
constexpr float longestWaterPan = 1000;

HexBox ToBox(const int3x2& bounds) { return {float3(bounds.c0), float3(bounds.c1)}; }

void Shift(HexBox& box, float3 worldOffset) {
  const float3 offset = GridLattice::PlaneToHex(ExtraMath::GetXZ(worldOffset));
  box = {box.c0 + offset, box.c1 + offset};
}

float WrapTurns(float turns) {
  const float wrapped = turns - std::floor(turns);
  // 1.25 gives 0.25 and -0.25 gives 0.75. A tiny negative value can round up to exactly 1, which
  // is returned as 0 to keep the result below 1.
  return wrapped < 1 ? wrapped : 0;
}

// The fraction is cut, not rounded: 0.5 becomes 127, so a saved angle or zoom may come back up to
// one step lower.
uint8_t ToByte(float fraction) { return static_cast<uint8_t>(std::clamp(fraction * 255, 0.f, 255.f)); }
float FromByte(uint8_t byte) { return Clamp01(byte * ExtraMath::invMaxByte); }

}  // namespace

void OrbitalCamera::OnStart(UiMaster&) {
  cam->sortOpaqueByDistance = false;
  DressWorldCamera(*cam, *master->worldMaster);
}

void OrbitalCamera::OnSetup(UiMaster&) {
  master->graph()->onBoundsUpdated.Add([this] { BoundsUpdated(); });
  master->graph()->onEmptyBoundsLoaded.Add([this] { SetBounds(); });
  master->worldMaster->onCameraLoad.Add([this](const SaveData& town) { Load(town); });
  master->worldMaster->onCameraSave.Add([this](SaveData& town) { Save(town); });
  // Takes over the bounds the graph already has, without waiting for its next event.
  BoundsUpdated();
}

void OrbitalCamera::OnLateFrame() {
  Ease();
  Spin();

  const float2 screen(runtime().host.display.size);
  const float aspect = screen.y / screen.x;
  const float radius = FramingRadius();
  // The first term matters on tall screens: a radius of 5 with an aspect of 2 needs 10. The last
  // covers towns that are high for their width.
  const float fit = std::max({radius * aspect, radius, std::hypot(radius, heightCurrent / 2)});
  const float pullBack = Lerp(1.f, dimPullBack, master->dim->alphaState.current());
  const float fieldOfView = Lerp(nearFieldOfView, farFieldOfView, zoomCurrent);
  distMin = nearestDistance * pullBack;
  distMax = std::max(1.7f * fit, 4.f) * Lerp(emptyTownPullBack, 1.f, anyVoxelsCurrent) * pullBack;
  nonDollyDist = Lerp(distMin, distMax, zoomCurrent);
  // A narrower lens needs a longer distance for a similar framing: a `nonDollyDist` of 10 gives
  // about 29 at 35 degrees and about 70 at 16.
  currentDist = nonDollyDist * 2 / std::tan(fieldOfView * degToRad);

  Place(fieldOfView, aspect);
  // Cleared last, because both `Ease` and `Spin` read it in this step.
  snap = false;
}

void OrbitalCamera::Ease() {
  const auto ease = [&](auto& current, const auto& target, double rate = 10) {
    // The remaining gap shrinks exponentially, so the frame rate does not change the speed: at
    // rate 10, one step of 0.1 seconds leaves 37% of it, as do two of 0.05. Snapping leaves none.
    current = target + (current - target) * (snap ? 0.f : static_cast<float>(std::exp(-rate * Time::deltaTime())));
  };
  ease(heightCurrent, heightTarget);
  ease(boundsCurrent.c0, boundsTarget.c0);
  ease(boundsCurrent.c1, boundsTarget.c1);
  ease(panHeightCurrent, panHeightTarget);
  ease(panHexCurrentX, panHexTargetX);
  ease(panHexCurrentY, panHexTargetY);
  ease(zoomCurrent, zoomTarget, 20);
  ease(anyVoxelsCurrent, master->graph()->anyVoxels() ? 1.f : 0.f);
}

void OrbitalCamera::Spin() {
  if (rotationSpeedX == 0 && rotationSpeedY == 0) return;
  const float dt = Time::deltaTime();
  // The linear term makes the fling die out sooner than the exponential alone. The clamp stops a
  // long frame from reversing the spin, and a snap ends it.
  const float decay = Clamp01((snap ? 0 : std::exp(-4 * dt)) - 0.4f * dt);
  rotationSpeedX *= decay;
  rotationSpeedY *= decay;
  rotationY = WrapTurns(rotationY + rotationSpeedY * dt);
  // Full speed at the middle pitch, none at either limit; at 0.75 the factor is 0.75.
  const float freedom = 1 - ExtraMath::Pow2(2 * rotationX - 1);
  rotationX = Clamp01(rotationX + freedom * rotationSpeedX * dt);
}

float OrbitalCamera::FramingRadius() const {
  float radius = minRadius;
  for (int axis = 0; axis < 3; ++axis) {
    float3 corner = boundsCurrent.c1, opposite = boundsCurrent.c0;
    // Swapping one coordinate between the two extremes gives another pair of opposite corners.
    // Half the longest of the three diagonals is the radius, but no less than `minRadius`.
    std::swap(corner[axis], opposite[axis]);
    radius = std::max(radius, glm::distance(GridLattice::HexToPlane(corner), GridLattice::HexToPlane(opposite)) / 2);
  }
  return radius;
}

void OrbitalCamera::Place(float fieldOfView, float aspect) {
  const Quaternion rotation = Euler(Lerp(GetMinAngle(-currentDist), maxAngle, rotationX), rotationY * 360, 0);
  const float2 offCenter = master->gameViewRect->GetRelativeRect().center() - 0.5f;
  // A game view centred at 0.6 of the screen's width gives an offset of 0.1, which moves the
  // camera to its left and so shows the pivot further right.
  const float sideways = offCenter.x * std::tan(fieldOfView * degToRad) * currentDist * 0.5f / aspect;
  cam->object().SetPosition(pivot() - rotation * float3(sideways, offCenter.y, currentDist));
  cam->object().SetRotation(rotation);
  cam->fieldOfView = fieldOfView;
  cam->farClipPlane = currentDist + viewBeyondPivot;
}

float3 OrbitalCamera::pivot() const {
  return GetWorldPos({panHexCurrentX, panHexCurrentY, panHeightCurrent}, boundsCurrent, heightCurrent);
}

float3 OrbitalCamera::GetWorldPos(float3 pan, const HexBox& bounds, float height) {
  // Bounds from 0 to 10 and a pan of 0.3 give 3 on that axis. `GetRelativePos` is the way back,
  // but an axis without extent has no meaningful fraction, hence the checks in `Focus` and
  // `MovePan`.
  const float2 hex = float2(bounds.c0) + float2(bounds.c1 - bounds.c0) * float2(pan);
  return ExtraMath::GetXYZfromXZ(GridLattice::HexToPlane(hex), height * pan.z);
}

float3 OrbitalCamera::GetRelativePos(float3 worldPos, const HexBox& bounds, float height) {
  const float3 hex = GridLattice::PlaneToHex(ExtraMath::GetXZ(worldPos));
  return {InverseLerp(bounds.c0.x, bounds.c1.x, hex.x), InverseLerp(bounds.c0.y, bounds.c1.y, hex.y),
          InverseLerp(0, height, worldPos.y)};
}

void OrbitalCamera::RemapPans(const HexBox& oldBounds, const HexBox& newBounds, float oldHeight, float newHeight) {
  const float3 spot = GetWorldPos({panHexTargetX, panHexTargetY, panHeightTarget}, oldBounds, oldHeight);
  // A target halfway up a height of 4 is at 2; once the height is 8 the same spot is the fraction
  // 0.25.
  const float3 pan = GetRelativePos(spot, newBounds, newHeight);
  panHexTargetX = pan.x;
  panHexTargetY = pan.y;
  panHeightTarget = pan.z;
}

float OrbitalCamera::GetMinAngle(float dist) const {
  // There is no distance before the first step.
  if (dist == 0) return 0;
  // With a negative distance this is the pitch that puts the camera at water level: a pivot at
  // height 5 and a distance of 20 give about -14.5 degrees. The lower clamp keeps the angle short
  // of straight up when the pivot is high for the distance.
  return std::asin(std::clamp(heightCurrent * panHeightCurrent / dist, -0.95f, 1.f)) * radToDeg;
}

void OrbitalCamera::SetBounds() { boundsTarget = ToBox(master->graph()->bounds); }

void OrbitalCamera::BoundsUpdated() {
  const Graph& graph = *master->graph();
  const auto height = static_cast<float>(graph.boundsHeight);
  if (graph.anyVoxels()) {
    const GamepadScreenCursor* cursor = master->gamepadScreenCursor;
    // Has to run before `SetBounds` and the new `heightTarget`, since it needs the old targets to
    // find the spot.
    if (cursor && cursor->isAdding) RemapPans(boundsTarget, ToBox(graph.bounds), heightTarget, height);
    SetBounds();
  }
  // Updated for an empty town too, whose bounds otherwise stay as they were.
  heightTarget = height;
}

void OrbitalCamera::RotateCamera(float2 delta) {
  rotationX = Clamp01(rotationX + delta.y / pitchRange());
  rotationY = WrapTurns(rotationY + delta.x / 360);
}

void OrbitalCamera::SetRotationSpeed(float2 delta) {
  rotationSpeedX = delta.y / pitchRange();
  rotationSpeedY = delta.x / 360;
}

void OrbitalCamera::PanCamera(float2 pos, float2 delta2) {
  const Ray from = cam->ScreenPointToRay(pos), to = cam->ScreenPointToRay(pos + delta2);
  if (master->graph()->anyVoxels()) {
    PanTown(from, to);
  } else {
    PanOpenWater(from, to);
  }
}

void OrbitalCamera::PanTown(const Ray& from, const Ray& to) {
  // The height is a divisor below.
  if (heightCurrent == 0) return;
  const float3 start = from.GetPoint(currentDist);
  float3 end = to.GetPoint(currentDist);

  // The pivot rises or sinks as far as it can; what is left of the drag slides it over the water.
  const float rise = (start.y - end.y) / heightCurrent;
  const float newHeight = Clamp01(panHeightCurrent + rise);
  if (rise != 0) {
    // With a height of 4 and a drag of 2 downward, `rise` is 0.5. From a pan of 0.8 only 0.2 of
    // that fits, so 40% is used and the plane lies 1.2 above `end`; meeting the ray there turns
    // the rest into sideways movement.
    const float level = end.y + (start.y - end.y) * (1 - (newHeight - panHeightCurrent) / rise);
    if (const auto distance = RaycastPlane(to, Axis::up * level, Axis::up)) end = to.GetPoint(*distance);
  }
  if (!boundsCurrent.isPoint()) MovePan(panHexCurrentX, panHexCurrentY, start - end);
  // Targets and current values are set alike, so the town stays with the pointer instead of easing
  // after it.
  panHexTargetX = panHexCurrentX;
  panHexTargetY = panHexCurrentY;
  panHeightTarget = panHeightCurrent = newHeight;
}

void OrbitalCamera::PanOpenWater(const Ray& from, const Ray& to) {
  const auto start = RaycastPlane(from, float3(0), Axis::up), end = RaycastPlane(to, float3(0), Axis::up);
  // A ray that misses the water, as above the horizon, gives no point to drag.
  if (!start || !end) return;
  const float3 offset = ClampLength(from.GetPoint(*start) - to.GetPoint(*end), longestWaterPan);
  Shift(boundsTarget, offset);
  Shift(boundsCurrent, offset);
  FollowEmptyCenter();
}

void OrbitalCamera::WASDCamera(float3 delta) {
  // Only the yaw turns the offset, so forward stays level whatever the pitch. Scaling by the
  // distance keeps the speed in proportion to the view: at 10, a full push moves 20 units a
  // second.
  const float3 offset = AngleAxis(rotationY * 360, Axis::up) * delta * nonDollyDist * Time::unscaledDeltaTime() * 2.f;
  if (!master->graph()->anyVoxels()) {
    Shift(boundsTarget, offset);
    return FollowEmptyCenter();
  }
  if (!boundsCurrent.isPoint() && !boundsTarget.isPoint()) MovePan(panHexTargetX, panHexTargetY, offset);
  if (heightCurrent > 0) panHeightTarget = Clamp01(panHeightTarget + offset.y / heightCurrent);
}

void OrbitalCamera::MovePan(float& panX, float& panY, float3 offset) const {
  const float3 low = boundsCurrent.c0, high = boundsCurrent.c1;
  const float3 moved = GetWorldPos({panX, panY, 0}, boundsCurrent, 0) + offset;
  const float3 hex = HexMath::HexClamp(GridLattice::PlaneToHex(ExtraMath::GetXZ(moved)), low, high);
  // A fraction changes only where both the current and the target bounds have extent on its axis;
  // otherwise it keeps its value.
  if (low.x != high.x && boundsTarget.c0.x != boundsTarget.c1.x) panX = InverseLerp(low.x, high.x, hex.x);
  if (low.y != high.y && boundsTarget.c0.y != boundsTarget.c1.y) panY = InverseLerp(low.y, high.y, hex.y);
}

void OrbitalCamera::FollowEmptyCenter() {
  const float3 middle = (boundsTarget.c0 + boundsTarget.c1) * 0.5f;
  const int2 center(RoundToInt(middle.x), RoundToInt(middle.y));
  // Small moves within the same cell end here, so the graph and the world state are reset only
  // when the rounded centre changes.
  if (center == int2(master->graph()->bounds.c0)) return;
  master->graph()->SetEmptyBoundsCenter(center);
  master->worldMaster->ResetState();
}

void OrbitalCamera::Focus(float3 pos) {
  // Measured against the targets, so the pivot arrives at `pos` once the bounds have eased too.
  const float3 pan = GetRelativePos(pos, boundsTarget, heightTarget);
  if (boundsTarget.c0.x < boundsTarget.c1.x) panHexTargetX = pan.x;
  if (boundsTarget.c0.y < boundsTarget.c1.y) panHexTargetY = pan.y;
  if (heightTarget > 0) panHeightTarget = pan.z;
}

void OrbitalCamera::PinchZoom(float multiplier) { zoomTarget = zoomCurrent = ZoomFor(multiplier); }

// A `delta` of 0.25 halves the distance. It starts from the eased distance, not the target, so
// quick scrolls do not add up in full.
void OrbitalCamera::ScrollZoom(float delta) { zoomTarget = ZoomFor(std::exp2(-4 * delta)); }

void OrbitalCamera::GamepadZoom(float delta) {
  zoomTarget = ZoomFor(std::exp2(-0.4f * delta * std::exp(-Time::unscaledDeltaTime())));
}

void OrbitalCamera::Save(SaveData& town) const {
  // The pan is not stored; `Load` puts the pivot back in the middle of the town.
  town.cam = {ToByte(rotationX), ToByte(rotationY), ToByte(zoomTarget)};
}

void OrbitalCamera::Load(const SaveData& town) {
  // Makes the next step take over the new town's bounds and height without easing, and stops a
  // fling left from before.
  snap = true;
  zoomTarget = zoomCurrent = FromByte(town.cam.z);
  rotationX = FromByte(town.cam.x);
  rotationY = FromByte(town.cam.y);
  panHexCurrentX = panHexCurrentY = panHeightCurrent = 0.5f;
  panHexTargetX = panHexTargetY = panHeightTarget = 0.5f;
}

}  // namespace Isleforge::Ui
