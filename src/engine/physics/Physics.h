#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Shapes.h"

namespace Engine {

class Collider;
class Runtime;

struct RayHit {
  Collider* collider;
  float3 point;
  float3 normal;
  float distance;
};

/// Casts rays against the live colliders, which it keeps in a hash of cubic cells. A collider that has changed is
/// filed anew by the next cast, so a cast always sees the scene as it is.
class Physics {
 public:
  explicit Physics(Runtime&) {}

  /// The nearest hit on the layers of `layerMask`. A ray does not hit a collider that it starts in.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask);

 private:
  friend class Collider;
  struct Cast;

  void MarkStale(Collider& collider);
  void Remove(Collider& collider);
  void RefileStale();
  void File(Collider& collider);
  void Unfile(Collider& collider);
  void WalkCells(Cast& cast);
  void Test(const std::vector<Collider*>& colliders, Cast& cast) const;

  std::unordered_map<int3, std::vector<Collider*>, IntVectorHash> cells;
  Bounds reach;                    ///< Holds every collider in `cells`.
  std::vector<Collider*> outsize;  ///< Too large for the cells: every ray tests these.
  std::vector<Collider*> stale;
  uint64_t castCount = 0;
};

/// How far along the ray it meets the plane; none if that is not in front of its origin.
std::optional<float> RaycastPlane(const Ray& ray, float3 pointOnPlane, float3 normal);

}  // namespace Engine
