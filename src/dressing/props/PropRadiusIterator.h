#pragma once

#include <iterator>

#include "dressing/props/PropPlacer.h"
#include "engine/scene/SceneObject.h"

namespace Isleforge::Props {

/// The chunks that a box reaches into: `min` included, `max` not. Walked with x fastest, then y, then z.
struct ChunkRange {
  explicit ChunkRange(const Bounds& box)
      : min(glm::floor(box.min * PropPlacer::chunkInvSize)), max(glm::ceil(box.max * PropPlacer::chunkInvSize)) {}

  static ChunkRange Around(float3 pos, float radius) { return ChunkRange({pos - radius, pos + radius}); }

  int count() const {
    const int3 size = glm::max(max - min, 0);
    return size.x * size.y * size.z;
  }

  int3 operator[](int index) const {
    const int3 size = max - min;
    return min + int3(index % size.x, index / size.x % size.y, index / (size.x * size.y));
  }

  int3 min, max;
};

/// The components of type T that stand, beside a collider, on shown nodes within a radius of a point. It allocates
/// nothing, and is both the range and its iterator. Props must not change while it is walked.
template <class T>
class PropRadiusIterator {
 public:
  PropRadiusIterator(float3 pos, float radius, const PropPlacer& propPlacer)
      : propPlacer(&propPlacer), sqRadius(radius * radius), pos(pos), chunks(ChunkRange::Around(pos, radius)) {}

  bool MoveNext() {
    for (current = nullptr; !current;) {
      if (remaining > 0) {
        current = Match(*(*propColliders)[--remaining]);
      } else if (!OpenNextChunk()) {
        return false;
      }
    }
    return true;
  }

  PropRadiusIterator begin() const { return ++PropRadiusIterator(*this); }
  std::default_sentinel_t end() const { return {}; }
  T& operator*() const { return *current; }
  PropRadiusIterator& operator++() { return MoveNext(), *this; }
  bool operator==(std::default_sentinel_t) const { return !current; }

 private:
  bool OpenNextChunk() {
    if (nextChunk == chunks.count()) return false;
    chunk = chunks[nextChunk++];
    if (const auto found = propPlacer->colliderDict.find(chunk); found != propPlacer->colliderDict.end()) {
      propColliders = &found->second;
      remaining = propColliders->size();
    }
    return true;
  }

  // A collider may be filed in several chunks; it counts only in the one where its object stands.
  T* Match(const PropCollider& collider) const {
    const float3 position = collider.object().position();
    const bool here = int3(glm::floor(position * PropPlacer::chunkInvSize)) == chunk;
    return here && collider.node->turnedOn && SqrLength(position - pos) <= sqRadius ? collider.object().Get<T>()
                                                                                    : nullptr;
  }

  const PropPlacer* propPlacer;
  float sqRadius;
  float3 pos;
  ChunkRange chunks;
  int nextChunk = 0;
  int3 chunk{0};
  const std::vector<PropCollider*>* propColliders = nullptr;
  size_t remaining = 0;
  T* current = nullptr;
};

template <class T>
PropRadiusIterator<T> PropPlacer::GetPropIterator(float3 pos, float radius) const {
  return {pos, radius, *this};
}

}  // namespace Isleforge::Props
