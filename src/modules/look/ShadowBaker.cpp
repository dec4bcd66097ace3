/*
 * Moves the sun towards where it was set and redraws the shadow map, with the shader globals that
 * go with it, when something has changed. SetAngle moves the target and raises flags; OnLateFrame
 * serves them in a fixed order, in which a new angle dirties the framing and both ask for a
 * render. What is drawn follows current, while target is what gets saved and what decides whether
 * it is night.
 */
#include "modules/look/ShadowBaker.h"

#include "engine/core/Time.h"
#include "graph/Graph.h"
#include "modules/look/LookTextures.h"
#include "world/WorldMaster.h"
#include "world/grid/GridLattice.h"

namespace Isleforge {
namespace {

const PropertyId worldToShadowId("_WorldToShadow");
const PropertyId shadowToWorldId("_ShadowToWorld");
const PropertyId shadowRangeId("_ShadowRange");
const PropertyId sunDirId("_SunDir");
const PropertyId sunColorId("_SunColor");
const PropertyId shadowColorId("_ShadowColor");
const PropertyId bgColorId("_BgColor");
const PropertyId lampId("_Lamp");

// For heights from 0 to 1 the pitch runs from 2 to 90 degrees. The sun is never level, which
// PlaceShadowPlane needs because it divides by the sun's y.
constexpr float lowestPitch = 2, pitchRange = 88;
constexpr float framingMargin = 3;
constexpr float shadowPlaneSize = 10;
constexpr float lampSpeed = 0.7f;

/// Degrees, the shorter way round.
float LerpAngle(float from, float to, float t) {
  // From 10 to 350 the turn is 340, which becomes -20, so halfway is 0. The result is not wrapped.
  const float turn = Mod(to - from, 360.f);
  return from + (turn > 180 ? turn - 360 : turn) * Clamp01(t);
}

// Truncates: 0.5 becomes 127, and a height below 1/255 becomes 0, which loads as night.
uint8_t ToSavedByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255); }

}  // namespace

void ShadowBakerCamera::OnCreate() {
  cam->onPostRender.Add([this] { cam->SetEnabled(false); });
}

void ShadowBaker::OnStart() {
  tex0 = std::make_unique<RenderTarget>(
      TargetDescription{.size = int2(resolution), .format = TextureFormat::Depth24, .filter = Filter::Compare});
  cam->target = tex0.get();
  cam->sortOpaqueByDistance = false;
  cam->SetReplacementShader(shader, "Shadow");
  lampTex = LookTextures::MakeLamps();

  PropertyBlock& globals = ShaderGlobals();
  globals.SetTexture("_LampTex", lampTex.get());
  globals.SetTexture("_ShadowTex", tex0.get());
  globals.SetTexture("_ShadowNoiseTex", noiseTex.get());
  globals.SetVector("_ShadowTex_TexelSize", {tex0->texelSize(), tex0->size()});
}

void ShadowBaker::OnLateFrame() {
  EaseSun();
  // Cleared only after EaseSun has read it, so a jump lasts one frame.
  snap = false;
  MaybeUpdateAngle();
  MaybeUpdateFraming();
  UpdateLamps();
  if (std::exchange(shouldBake, false)) cam->SetEnabled(true);
}

void ShadowBaker::BakeShadow() {
  SetEnabled(true);
  shouldBake = true;
}

void ShadowBaker::OnBuilt() {
  current = target;
  // With current already at the target, snap matters only if the target moves again before the
  // next late frame.
  framingDirty = angleDirty = snap = shouldBake = true;
}

void ShadowBaker::SetAngle(float2 angle) {
  target = angle;
  angleDirty = true;
  master->SetDirty();
  BakeShadow();
}

void ShadowBaker::RotateAngle(float2 delta) {
  const float2 moved = target + delta;
  // fmod keeps the sign, so ten whole turns are added first: 0.1 moved by -0.3 gives 9.8, and then
  // 0.8.
  SetAngle({std::fmod(moved.x + 10, 1.f), Clamp01(moved.y)});
}

void ShadowBaker::Save(SaveData& saveData) const {
  saveData.sun.h = ToSavedByte(target.y);
  // A drag can leave the azimuth any number of turns out. The byte 255 loads as a hair over 1, and is kept.
  const bool inRange = target.x >= 0 && target.x < 1.001f;
  saveData.sun.r = ToSavedByte(inRange ? target.x : Mod(target.x, 1.f));
}

void ShadowBaker::Load(const SaveData& saveData) {
  current = target = float2(saveData.sun.r, saveData.sun.h) * 0.003921569f;
  // Neither on nor off, so UpdateLamps publishes the lamps again even if night has not changed.
  lamps = 0;
  framingDirty = angleDirty = true;
  SetEnabled(true);
  cam->SetEnabled(true);
  onNewSunAngle();
}

void ShadowBaker::EaseSun() {
  const float sqrDistance = SqrLength(current - target);
  if (sqrDistance < 1e-10f) return;
  angleDirty = true;
  if (sqrDistance < 1e-5f) {
    current = target;
    return;
  }
  const float t = snap ? 0 : WorldMaster::expTFast;
  // Runs from the target to current, so the result lies within half a turn of the target and the
  // distance test above can end the easing. With the target at 0.01, current at 0.99 and t at 0.5,
  // current becomes 0, not 0.5.
  current.x = LerpAngle(360 * target.x, 360 * current.x, t) * 0.0027777778f;
  current.y = target.y + t * (current.y - target.y);
}

void ShadowBaker::MaybeUpdateAngle() {
  if (!std::exchange(angleDirty, false)) return;
  framingDirty = shouldBake = true;
  cam->object().SetRotation(Euler(lowestPitch + pitchRange * current.y, 360 * current.x, 0));
  // Not left to the framing, which an empty town skips: the sun still lights the sea and the sky.
  ShaderGlobals().SetVector(sunDirId, {cam->object().forward(), 0});
  ShaderGlobals().SetColor(sunColorId, sunColor.Evaluate(current.y));
  ShaderGlobals().SetColor(shadowColorId, shadowColor.Evaluate(current.y));
  ShaderGlobals().SetColor(bgColorId, bgColor.Evaluate(current.y));
}

void ShadowBaker::MaybeUpdateFraming() {
  if (!std::exchange(framingDirty, false)) return;
  // Reset here because MeasureTown adds to it. The render is requested before the return for an
  // empty town, so the map is redrawn after the last voxel goes.
  count = 0;
  shouldBake = true;
  if (!master->graph || !master->graph->anyVoxels()) return;

  const Bounds box = MeasureTown(glm::conjugate(cam->object().rotation()));
  FrameCamera(box);
  PlaceShadowPlane(box);
}

// Works in the sun's axes, rotated but not shifted. Each stack is measured by its corner and its
// last voxel alone; the margin makes room round those points and keeps the box from being flat.
Bounds ShadowBaker::MeasureTown(const Quaternion& worldToSun) {
  const Graph& graph = *master->graph;
  const float3 center = worldToSun * ExtraMath::GetXYZfromXZ(GridLattice::HexToPlane(ExtraMath::Center(graph.bounds)));
  Bounds box{center, center};
  for (const Corner& corner : graph.corners()) {
    if (corner.voxels().empty()) continue;
    box.Encapsulate(worldToSun * corner.object().position());
    box.Encapsulate(worldToSun * corner.voxels().back().object().position());
    count += corner.voxels().size();
  }
  return {box.min - framingMargin, box.max + framingMargin};
}

void ShadowBaker::FrameCamera(const Bounds& box) {
  SceneObject& eye = cam->object();
  const float3 extents = box.extents();
  const float halfSide = std::max(extents.x, extents.y);
  const float depth = box.size().z;
  eye.SetPosition(eye.rotation() * box.center());
  cam->orthographicSize = halfSide;
  // The camera sits in the middle of the box, so half the depth lies behind it.
  cam->nearClipPlane = -extents.z;
  cam->farClipPlane = extents.z;

  // Maps the box to 0 to 1: with halfSide 20, x = -20 in view space scales to -0.5 and shifts to
  // 0, and x = 20 ends at 1.
  const float3 scale(0.5f / halfSide, 0.5f / halfSide, 1 / depth);
  const float4x4 worldToShadow = Trs(float3(0.5f), noRotation, scale) * cam->worldToView();
  PropertyBlock& globals = ShaderGlobals();
  globals.SetMatrix(worldToShadowId, worldToShadow);
  globals.SetMatrix(shadowToWorldId, glm::inverse(worldToShadow));
  globals.SetVector(shadowRangeId, {depth, 1 / depth, 0, 0});
}

void ShadowBaker::PlaceShadowPlane(const Bounds& box) {
  const SceneObject& eye = cam->object();
  const float3 sun = eye.forward();
  // Slides from the camera along the sun's direction to y = 0, so FrameCamera has to place the
  // camera first.
  shadowPlane->SetPosition(eye.position() - eye.position().y / sun.y * sun);
  shadowPlane->SetRotation(AngleAxis(180, Axis::up) * LookRotation(eye.up() * float3(1, 0, 1)));
  // The lower the sun, the longer the footprint: at a pitch of 30 degrees it is twice the box's
  // height.
  shadowPlane->SetLocalScale({box.size().x / shadowPlaneSize, 1, box.size().y / shadowPlaneSize / sun.y});
}

void ShadowBaker::UpdateLamps() {
  // Reads the target, not current, so the lamps start to change while the sun is still moving.
  const float night = target.y == 0 ? 1 : 0;
  const float wanted = night * 2 - 1;
  if (lamps == wanted) return;
  lamps = MoveTowards(lamps, wanted, lampSpeed * Time::deltaTime());
  ShaderGlobals().SetVector(lampId, {lamps, night, 1 - night, 0});
}

}  // namespace Isleforge
