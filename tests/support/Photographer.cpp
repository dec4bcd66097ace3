/*
 * Works out camera settings from the positions of the town's blocks, and sets them on the game's
 * own orbital camera. Each framing method finds a pivot, a yaw, a pitch and a half height, and
 * hands them to Aim, which runs a few frames for them to take hold. The nook is found by casting
 * rays against the blocks. Shoot draws from wherever the camera was left, so the framing and the
 * sun must be set before it.
 */
#include "support/Photographer.h"

#include <numeric>

#include "engine/canvas/Canvas.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "graph/Graph.h"
#include "input/OrbitalCamera.h"
#include "modules/look/ShadowBaker.h"
#include "world/LayerMaster.h"

namespace Isleforge {
namespace {

constexpr float roofHeight = 1.1f;
constexpr float lowPitch = 20;
constexpr float nookRadius = 2.8f;
constexpr float screenShare = 0.86f;

/// The box round the points as a camera with that rotation sees it.
Bounds SeenBox(const std::vector<float3>& points, const Quaternion& rotation) {
  if (points.empty()) return {};
  const Quaternion toView = glm::conjugate(rotation);
  Bounds box{toView * points[0], toView * points[0]};
  for (const float3& point : points) {
    // Each block counts from height 0 up to its roof, so one at height 3 spans 0 to 4.1.
    box.Encapsulate(toView * (point + roofHeight * Axis::up));
    box.Encapsulate(toView * ExtraMath::SetY(point, 0));
  }
  return box;
}

/// The part of the view that the blocks take up, with their roofs and their shore.
Rect ViewportRect(const std::vector<float3>& blocks, const Camera& cam) {
  Rect seen{float2(0.5f), float2(0.5f)};
  for (const float3& block : blocks) {
    const float3 foot = ExtraMath::SetY(block, 0);
    const float3 side = cam.object().right(), ahead = glm::cross(side, Axis::up);
    for (const float3& point : {block + roofHeight * Axis::up, foot - side, foot + side, foot - ahead * 1.4f}) {
      const float2 place = cam.WorldToViewportPoint(point);
      seen = {glm::min(seen.min, place), glm::max(seen.max, place)};
    }
  }
  return seen;
}

}  // namespace

Photographer::Photographer(TestGame& game) : game(game) {
  game.world.uiMaster->object().Get<Canvas>()->SetEnabled(false);
  game.runtime.Service<Renderer>().quality.lavish = true;
  game.RunUntil([&] { return game.world.uiMaster->orbitalCamera->cam->live(); });
}

float Photographer::BroadsideYaw() const {
  const std::vector<float3> blocks = BlockPositions();
  const auto depth = [&](int yaw) { return SeenBox(blocks, Euler(0, yaw, 0)).size().z; };
  int best = 0;
  // The depth is the same from the opposite side, so half a turn is enough; of equal yaws the
  // first stays.
  for (int yaw = 10; yaw < 180; yaw += 10) best = depth(yaw) < depth(best) ? yaw : best;

  const Quaternion rotation = Euler(0, best, 0);
  const float middle = SeenBox(blocks, rotation).center().z;
  float heightBehind = 0;
  // Weighs each block's height by how far it lies behind the middle: height 4 at 3 behind adds 12,
  // height 1 at 3 in front takes off 3, and the positive sum keeps this yaw.
  for (const float3& block : blocks) heightBehind += block.y * (glm::dot(block, rotation * Axis::forward) - middle);
  return heightBehind >= 0 ? best : best + 180;
}

void Photographer::FrameTown(float yaw, float pitch) {
  const Quaternion rotation = Euler(pitch, yaw, 0);
  const std::vector<float3> blocks = BlockPositions();
  const Bounds box = SeenBox(blocks, rotation);
  const Camera& cam = *game.world.uiMaster->orbitalCamera->cam;
  float3 pivot = rotation * box.center();
  float halfHeight = box.extents().y + 1;

  // Perspective makes the front of the town larger: look at what is seen, and correct.
  for (int round = 0; round < 4; ++round) {
    Aim(pivot, yaw, pitch, halfHeight);
    const Rect seen = ViewportRect(blocks, cam);
    // Turns the offset from the view's centre into world units: with a half height of 10, a town
    // centred at 0.6 vertically moves the pivot by 0.1 * 2 * 10 = 2.
    pivot += rotation * float3((seen.center() - 0.5f) * float2(cam.aspect(), 1) * 2.f * halfHeight, 0);
    // The square root softens each step: a town that just fills the view gives sqrt(1 / 0.86),
    // about 1.08.
    halfHeight *= std::sqrt(std::max(seen.width(), seen.height()) / screenShare);
  }
  Aim(pivot, yaw, pitch, halfHeight);
}

void Photographer::FrameFront(float yaw, float pitch) {
  const std::vector<float3> blocks = BlockPositions();
  const Quaternion rotation = Euler(0, yaw, 0);
  const Bounds box = SeenBox(blocks, rotation);
  const float3 front = rotation * float3(box.center().x, 2, box.min.z);
  // The 100 extra keeps blocks lower than 1 from winning unless every higher block is farther off
  // by more than that.
  const auto distance = [&](float3 block) { return glm::distance(block, front) + (block.y < 1 ? 100 : 0); };
  const auto nearest = std::ranges::min_element(blocks, {}, distance);
  Aim(nearest == blocks.end() ? front : *nearest + 0.2f * Axis::up, yaw, pitch, 2.1f + box.extents().x * 0.1f);
}

std::optional<float> Photographer::FrameNook() {
  const std::vector<float3> spots = SecludedSpots();
  if (spots.empty()) return {};
  const float3 middle = std::accumulate(spots.begin(), spots.end(), float3(0)) / float(spots.size());
  // A spot too far from the mean means several nooks or one too long, and neither fits one view.
  if (std::ranges::any_of(spots, [&](float3 spot) { return glm::distance(spot, middle) > nookRadius; })) return {};

  const auto showsMost = [&](float yaw, float pitch) {
    const auto seen = std::ranges::count_if(spots, [&](float3 spot) { return IsSeenFrom(spot, yaw, pitch); });
    // Whole numbers stand for a share of four fifths: of 10 spots, 8 pass (40 >= 40) and 7 do not
    // (35).
    return seen * 5 >= std::ssize(spots) * 4;
  };

  // The lowest view that shows most of it, from the middle of the yaws that do.
  constexpr float step = 5;
  for (float pitch = lowPitch; pitch < OrbitalCamera::maxAngle; pitch += 12) {
    for (float first = 0; first < 360; first += step) {
      if (!showsMost(first, pitch)) continue;
      float last = first;
      while (last < first + 90 && showsMost(last + step, pitch)) last += step;
      // If 40 to 70 degrees all pass, the camera looks from 55, away from both edges of the gap.
      const float yaw = (first + last) / 2;
      Aim(middle + Axis::up * 0.9f, yaw, pitch, nookRadius);
      return yaw;
    }
  }
  return {};
}

void Photographer::SetSun(float azimuth, float height) {
  game.world.shadowBaker->SetAngle({Mod(azimuth, 360.f) / 360, height});
}

Image Photographer::Shoot() {
  const ShadowBaker& sun = *game.world.shadowBaker;
  // The lamps must have ended exactly on 1 at night or on -1 otherwise, not merely begun to
  // change.
  game.RunUntil([&] { return sun.current == sun.target && sun.lamps == (sun.target.y == 0 ? 1 : -1); });
  return TakePicture(game);
}

std::vector<float3> Photographer::BlockPositions() const {
  std::vector<float3> positions;
  for (const Corner& corner : game.world.graph->corners()) {
    for (const Voxel& voxel : corner.voxels()) positions.push_back(voxel.object().position());
  }
  return positions;
}

bool Photographer::IsSeenFrom(float3 point, float yaw, float pitch) const {
  // The ray runs from the point back against the view direction, so it needs no camera position
  // and leaves perspective out.
  const Ray toCamera{point, Euler(pitch, yaw, 0) * -Axis::forward};
  return !game.runtime.Service<Physics>().Raycast(toCamera, 100, LayerMaster::voxelMask);
}

/// Points just above the open ground that is hidden from most sides.
std::vector<float3> Photographer::SecludedSpots() const {
  std::vector<float3> spots;
  for (const Corner& corner : game.world.graph->corners()) {
    // Open ground is a corner with a single voxel, at height 0.
    if (corner.voxels().size() != 1 || corner.voxels().back().height != 0) continue;
    const float3 spot = corner.object().position() + Axis::up * 0.85f;
    int openSides = 0;
    for (int side = 0; side < 24; ++side) openSides += IsSeenFrom(spot, side * 15, lowPitch);
    // Out of 24 directions, 15 degrees apart, at most 5 may be open.
    if (openSides <= 5) spots.push_back(spot);
  }
  return spots;
}

void Photographer::Aim(float3 pivot, float yaw, float pitch, float halfHeight) {
  OrbitalCamera& orbit = *game.world.uiMaster->orbitalCamera;
  orbit.Focus(pivot);
  orbit.rotationY = Mod(yaw, 360.f) / 360;

  // The range of zoom depends on the town, and that of pitch on the zoom: each is known only a frame later.
  for (int round = 0; round < 3; ++round) {
    orbit.zoomTarget = InverseLerp(orbit.distMin, orbit.distMax, halfHeight);
    orbit.rotationX = InverseLerp(orbit.GetMinAngle(-orbit.currentDist), OrbitalCamera::maxAngle, pitch);
    orbit.snap = true;
    game.Frames(1);
  }
}

}  // namespace Isleforge
