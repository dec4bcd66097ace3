/*
 * Finds the nearest collider along a ray by testing only those filed near it. Raycast first files
 * the stale colliders anew, then tests the outsize ones, then walks the grid cells along the ray.
 * A Cast carries the shrinking length and the nearest hit through these steps, so each hit narrows
 * what follows. Unfile finds a collider again by the worldBounds that File stored, so these may
 * change only between the two.
 */
#include "engine/physics/Physics.h"

#include <limits>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float cellSize = 2;
// A filed box is at most 8 wide, so it touches at most 5 cells along an axis and 125 in all.
constexpr float largestFiledSize = 4 * cellSize;
/// Widens boxes, so that rounding cannot hide a face that lies in a box's or a cell's side.
constexpr float margin = 1e-3f;
constexpr float never = std::numeric_limits<float>::infinity();

// Rounding down matters below zero: -0.5 is in cell -1, where truncation would put it in cell 0.
int3 CellAt(float3 point) { return int3(glm::floor(point / cellSize)); }

// Negated so that a NaN size also counts as outsize and stays out of the cell loops.
bool IsOutsize(const Bounds& box) { return !glm::all(glm::lessThanEqual(box.size(), float3(largestFiledSize))); }

template <class Visit>
void ForEachCell(const Bounds& box, Visit visit) {
  const int3 first = CellAt(box.min), last = CellAt(box.max);
  for (int z = first.z; z <= last.z; ++z) {
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) visit(int3(x, y, z));
    }
  }
}

/// Narrows the stretch of the ray from `enter` to `exit` to what lies in the box; false if nothing does.
bool Clip(const Ray& ray, const Bounds& box, float& enter, float& exit) {
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.min[axis] - ray.origin[axis], high = box.max[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    if (speed == 0) {
      if (low > 0 || high < 0) return false;
      continue;
    }
    enter = std::max(enter, (speed > 0 ? low : high) / speed);
    exit = std::min(exit, (speed > 0 ? high : low) / speed);
    if (enter > exit) return false;
  }
  return true;
}

}  // namespace

struct Physics::Cast {
  Ray ray;
  float length;  ///< Shortened by each hit.
  uint32_t layerMask;
  std::optional<RayHit> nearest;
};

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
  // A NaN or infinite component makes the dot product non-finite, so one test covers both vectors
  // before they are turned into cell numbers.
  if (!std::isfinite(glm::dot(ray.origin, ray.direction)) || ray.direction == float3(0)) return std::nullopt;
  RefileStale();
  ++castCount;
  Cast cast{ray, maxDistance, layerMask, std::nullopt};
  Test(outsize, cast);
  if (!cells.empty()) WalkCells(cast);
  return cast.nearest;
}

void Physics::WalkCells(Cast& cast) {
  const Ray& ray = cast.ray;
  float distance = 0, exit = cast.length;
  if (!Clip(ray, reach, distance, exit)) return;

  const int3 first = CellAt(reach.min), last = CellAt(reach.max);
  const int3 step(glm::sign(ray.direction));
  int3 cell = CellAt(glm::clamp(ray.GetPoint(distance), reach.min, reach.max));
  const auto leavesAt = [&](int axis) {
    // Going up from cell 3 the next wall is at 8, going down it is at 6.
    const float wall = static_cast<float>(cell[axis] + (step[axis] > 0)) * cellSize;
    return step[axis] == 0 ? never : (wall - ray.origin[axis]) / ray.direction[axis];
  };
  float3 leave(leavesAt(0), leavesAt(1), leavesAt(2));
  // `distance` is where the ray enters the current cell. Once a hit lies nearer than that, no
  // later cell can hold a nearer one.
  while (distance <= cast.length) {
    if (const auto found = cells.find(cell); found != cells.end()) Test(found->second, cast);
    const int axis = leave.x <= leave.y && leave.x <= leave.z ? 0 : leave.y <= leave.z ? 1 : 2;
    cell[axis] += step[axis];
    if (step[axis] == 0 || cell[axis] < first[axis] || cell[axis] > last[axis]) return;
    distance = leave[axis];
    leave[axis] = leavesAt(axis);
  }
}

void Physics::Test(const std::vector<Collider*>& colliders, Cast& cast) const {
  for (Collider* collider : colliders) {
    // A collider filed in several cells is tested once per cast: the first visit stamps it with
    // the cast's number.
    if (std::exchange(collider->lastCast, castCount) == castCount) continue;
    float enter = 0, exit = cast.length;
    if (!Clip(cast.ray, collider->worldBounds, enter, exit)) continue;
    if (!(cast.layerMask >> collider->object().layer & 1)) continue;

    const float4x4& toLocal = collider->worldToLocal;
    // The local direction is not normalized, so distances stay in lengths of the ray's own
    // direction: under a scale of 2, a face 6 away is 3 away locally, the direction is 0.5 long,
    // and 3 / 0.5 = 6.
    const auto entry = collider->shape()->Enter(TransformPoint(toLocal, cast.ray.origin),
                                                TransformVector(toLocal, cast.ray.direction), cast.length);
    if (!entry) continue;
    cast.length = entry->distance;
    // Multiplying from the left applies the transpose of worldToLocal, which keeps normals square
    // to the surface under uneven scale.
    const float3 normal = glm::normalize(entry->normal * glm::mat3(toLocal));
    cast.nearest = RayHit{collider, cast.ray.GetPoint(cast.length), normal, cast.length};
  }
}

void Physics::MarkStale(Collider& collider) {
  if (collider.staleSlot >= 0) return;
  collider.staleSlot = static_cast<int>(stale.size());
  stale.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  Unfile(collider);
  if (collider.staleSlot < 0) return;
  stale[collider.staleSlot] = stale.back();
  stale.back()->staleSlot = collider.staleSlot;
  stale.pop_back();
  // Comes last, so that it also holds when the collider was itself the last entry and the lines
  // above wrote its old slot back.
  collider.staleSlot = -1;
}

void Physics::RefileStale() {
  for (Collider* collider : stale) {
    collider->staleSlot = -1;
    Unfile(*collider);
    if (collider->shape()) File(*collider);
  }
  stale.clear();
}

void Physics::File(Collider& collider) {
  const Bounds exact = collider.shape()->bounds().Transformed(collider.object().localToWorld());
  const Bounds box{exact.min - margin, exact.max + margin};
  collider.worldBounds = box;
  collider.worldToLocal = collider.object().worldToLocal();
  collider.indexed = true;
  if (IsOutsize(box)) return outsize.push_back(&collider);

  // `reach` only grows while any cell is filled, and starts afresh once Unfile has erased the last
  // one.
  if (cells.empty()) reach = box;
  reach.Encapsulate(box);
  ForEachCell(box, [&](int3 cell) { cells[cell].push_back(&collider); });
}

void Physics::Unfile(Collider& collider) {
  if (!std::exchange(collider.indexed, false)) return;
  if (IsOutsize(collider.worldBounds)) {
    std::erase(outsize, &collider);
    return;
  }
  ForEachCell(collider.worldBounds, [&](int3 cell) {
    const auto found = cells.find(cell);
    std::erase(found->second, &collider);
    if (found->second.empty()) cells.erase(found);
  });
}

std::optional<float> RaycastPlane(const Ray& ray, float3 pointOnPlane, float3 normal) {
  const float approach = glm::dot(ray.direction, normal);
  if (std::abs(approach) < 1e-6f) return std::nullopt;
  const float distance = glm::dot(pointOnPlane - ray.origin, normal) / approach;
  return distance > 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace Engine
