/*
 * Gives the immediate feedback to edits and colour picks. The hover form of Click reduces to the
 * one with a plane position, which plays particles and sounds, kicks the bob and uproots birds,
 * while ClickBig plays only a burst. Both share one chip system, so its shape and tint are set
 * before each PlayAt. The time in lastClick drives the pitch walk and also quiets
 * ManySoundsManager for a while.
 */
#include "dressing/effects/ClickEffect.h"

#include "dressing/audio/AudioSourcePool.h"
#include "dressing/effects/VoxelBobEffect.h"
#include "dressing/life/BirdFlock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "graph/Voxel.h"
#include "input/HoverData.h"
#include "modules/look/TexturePngMaster.h"
#include "utility/ExtraMath.h"
#include "world/TimeManager.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

constexpr float burstSize = 0.5f;
constexpr float startleRadius = 1;

constexpr double walkRestartsAfter = 2;
constexpr float walkStart = 100;
constexpr float walkStep = 0.2f;
constexpr float lowestPitch = 0.4f;
constexpr float highestPitch = 2;

/// The box round the voxels when they are turned by `yaw`.
Bounds TurnedBounds(const std::vector<Voxel*>& voxels, float yaw) {
  Bounds box;
  for (const Voxel* voxel : voxels) {
    const float3 point = Euler(0, yaw, 0) * voxel->object().position();
    // The first point replaces the default box, which would otherwise be part of the result.
    if (voxel == voxels.front()) box = {point, point};
    box.Encapsulate(point);
  }
  return box;
}

float Footprint(const Bounds& box) { return box.size().x * box.size().z; }

}  // namespace

void ClickEffect::Click(const HoverData& hover, bool add, const Voxel& voxel) {
  const float3 position = add ? hover.GetDstPos() : hover.GetSrcPos();
  Click(add, ExtraMath::GetXZ(position), add ? hover.dstHeight : hover.srcHeight, voxel.type);
}

void ClickEffect::Click(bool add, float2 planePos, int height, VoxelType voxelType) {
  const float3 position = ExtraMath::GetXYZfromXZ(planePos, static_cast<float>(height) + 0.5f);
  // ClickBig leaves its own position, rotation and scale in the shape, so all but the kind is
  // reset here.
  particle->shape = {.kind = particle->shape.kind, .scale = float3(burstSize)};
  SetColor(voxelType);
  particle->PlayAt(position);

  if (height > 0) {
    dust->PlayAt(position);
  } else {
    const float3 surface = ExtraMath::SetY(position, 0);
    voxelSplash->PlayAt(surface);
    PlaySound(splashClips, surface, 1, Random::Range(0.5f, 0.8f));
  }

  master->voxelBobEffect->ClickBobEffect(position, add);
  const float pitch = PlaySound(add ? addClips : removeClips, position, 0.4f, WalkPitch(add));
  PlaySound(add ? addClips1 : removeClips1, position, 0.25f, pitch * Random::Range(1.f, 1.2f));
  master->flock->UprootRadius(position, startleRadius, 1);
}

float ClickEffect::WalkPitch(bool add) {
  // The exchange stamps this click while handing back the previous one, so the pause is measured
  // before it is lost.
  const bool paused = Time::time() - std::exchange(lastClick, Time::time()) > walkRestartsAfter;
  lastPitch = paused ? walkStart : lastPitch + (add ? walkStep : -walkStep);
  // Folds the walk into a wave between the two pitches. At 100 the fold gives 0.5 and pitch 1.2;
  // an add moves to 100.2, fold 0.7 and pitch 1.52. Starting at 100 keeps the argument of fmod
  // positive through hundreds of removes.
  return Lerp(lowestPitch, highestPitch, std::abs(std::fmod(lastPitch - 0.5f, 2.f) - 1));
}

float ClickEffect::PlaySound(const AudioClips& clips, float3 position, float volume, float pitch) const {
  AudioSource& source = master->audioSourcePool->GetAudioSource();
  source.clip = AudioClip::PickRandom(clips);
  source.volume = volume;
  source.pitch = pitch * TimeManager::slowmoScale();
  source.object().SetPosition(position);
  source.Play();
  return source.pitch;
}

void ClickEffect::ColorPick(const HoverData& hover) {
  const float3 position = hover.voxel->object().position();
  // A pick counts as a click: it quiets the world's sounds and keeps the pitch walk from
  // restarting.
  lastClick = Time::time();
  master->flock->UprootRadius(position, startleRadius, 0.5f);
  master->voxelBobEffect->ClickBobEffect(position, true);
  SetColorPickColor(hover.voxel->type);
  colorPickEffect->PlayAt(position);
  PlaySound(colorPickClips, position, 1, Random::Range(0.8f, 1.2f));
}

void ClickEffect::ClickBig(VoxelType voxelType) {
  const std::vector<Voxel*>& voxels = master->hoverData->floodVoxels;
  float yaw = 0;
  Bounds box = TurnedBounds(voxels, yaw);
  // Keeps the yaw with the smallest footprint, so that a slanted row of voxels gets a tight box.
  // On a tie the earlier yaw stays.
  for (float otherYaw : {15.f, 30.f}) {
    const Bounds other = TurnedBounds(voxels, otherYaw);
    if (Footprint(other) >= Footprint(box)) continue;
    box = other;
    yaw = otherYaw;
  }

  // The box was measured in turned space, so both its centre and its sides are turned back.
  particle->shape.position = Euler(0, -yaw, 0) * box.center();
  particle->shape.rotation = {0, -yaw, 0};
  // The box spans voxel centres and has no size for a single voxel, so the usual burst size is
  // added to each side.
  particle->shape.scale = box.size() + burstSize;
  SetColor(voxelType);
  // The shape's position already holds the place, so the system itself plays at the origin.
  particle->PlayAt(float3(0));
}

void ClickEffect::SetColor(VoxelType voxelType) {
  // Chips and dust share this memory, so both must be tinted together.
  if (std::exchange(lastVoxelType, voxelType) == voxelType) return;
  Tint(*particle, voxelType);
  Tint(*dust, voxelType);
}

void ClickEffect::SetColorPickColor(VoxelType voxelType) {
  if (std::exchange(lastColorPickType, voxelType) != voxelType) Tint(*colorPickEffect, voxelType);
}

void ClickEffect::Tint(ParticleSystem& system, VoxelType voxelType) const {
  const int paletteWidth = master->texturePngMaster->paletteTex.srcTex->width();
  // The red channel carries the type as a fraction of the palette's width: type 4 in a width of 16
  // gives 0.25.
  system.startColor.r = static_cast<float>(voxelType) / static_cast<float>(paletteWidth);
}

}  // namespace Isleforge
