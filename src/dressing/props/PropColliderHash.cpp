/*
 * Keeps the colliders of props in a grid of chunks and finds out, as a node comes in, which others
 * it overlaps or could share a wire with. A box is listed in each chunk it touches, so a newcomer
 * is compared only with the boxes of those chunks. Relations are noted on both nodes, and removal
 * cuts them on both. Removal finds the chunks again from the world box noted on entry, so that box
 * must not change in between.
 */
#include "dressing/props/PropRadiusIterator.h"
#include "dressing/props/parts/PropWire.h"
#include "engine/core/Log.h"
#include "utility/Intersections.h"
#include "utility/ListPool.h"
#include "utility/ScopedProfiler.h"

namespace Isleforge::Props {
namespace {

template <class Visit>
void ForEachChunkOf(const PropCollider& collider, Visit visit) {
  const ChunkRange range(collider.worldBounds);
  for (int i = 0, count = range.count(); i < count; ++i) {
    const int3 chunk = range[i];
    // A single chunk needs no closer look. Among several, the bounds of a turned box can reach
    // chunks that the box itself misses.
    if (count == 1 || Intersections::OrientedBoxOrientedBox(collider.worldMatrix, PropPlacer::GetChunkMatrix(chunk))) {
      visit(chunk);
    }
  }
}

/// An anchor's x axis points into its wall. Two take a wire if they face each other and ask for the same one.
bool CanShareAWire(const SceneObject& own, const SceneObject& other) {
  // These are cosines: the line between the anchors may lean about 72 degrees from straight out of
  // either wall, and the walls may be up to 60 degrees off from facing each other squarely.
  constexpr float leastToward = 0.3f, leastOpposed = 0.5f;
  const float3 toward = Normalized(other.position() - own.position());
  return -glm::dot(toward, own.right()) >= leastToward && glm::dot(toward, other.right()) >= leastToward &&
         -glm::dot(own.right(), other.right()) >= leastOpposed &&
         own.Get<PropWireAnchor>()->srcWire == other.Get<PropWireAnchor>()->srcWire;
}

bool Meet(const PropCollider& own, const PropCollider& other) {
  if (!own.worldBounds.Intersects(other.worldBounds) || !PropCollider::Collides(own.layer, other.layer)) return false;
  if (own.node->IsRelatedTo(*other.node)) return false;
  if (own.object().IsWithin(other.object()) || other.object().IsWithin(own.object())) return false;
  // Collides pairs an anchor only with another anchor, so looking at one layer is enough.
  if (own.layer == PropCollider::Layer::Anchor && !CanShareAWire(own.object(), other.object())) return false;
  return Intersections::OrientedBoxOrientedBox(own.worldMatrix, other.worldMatrix);
}

void Relate(PropNode& newcomer, PropNode& present, PropCollider::Layer layer) {
  if (layer == PropCollider::Layer::Anchor) {
    newcomer.AddAnchor(present);
    present.AddAnchor(newcomer);
    return;
  }
  newcomer.InserOverlap(present);
  present.InserOverlap(newcomer);
  // A tie goes to the node already there. If it shows at priority 2, a newcomer at 1.5 or 2 is
  // hidden, while one at 2.5 leaves both counts alone here.
  if (present.turnedOn && present.priority >= newcomer.priority) {
    PropPlacer::HideCountPlus(newcomer);
    present.hiddenOverlaps.push_back(&newcomer);
  }
}

}  // namespace

float4x4 PropPlacer::GetChunkMatrix(int3 coordinate) {
  float4x4 matrix(1);
  matrix[3] = float4(coordinate * chunkSize + chunkHalfSize, 1);
  return matrix;
}

void PropPlacer::AddColliderToDict(PropNode& node0) {
  const ScopedProfiler profiler("AddColliderToDict");
  node0.inDict = true;
  for (PropCollider* collider : node0.colliders) {
    collider->CalculateWorldBounds();
    ForEachChunkOf(*collider, [&](int3 chunk) {
      std::vector<PropCollider*>& list = colliderDict[chunk];
      // An empty list means that the chunk is new, since a list is erased as soon as its last
      // collider leaves.
      if (list.empty()) list = ListPool<PropCollider*>::Get();
      for (const PropCollider* other : list) {
        if (Meet(*collider, *other)) Relate(node0, *other->node, collider->layer);
      }
      // The collider goes in after those of lower or equal priority, or in front of its own node's
      // boxes if they come up first. Among priorities 1, 2 and 3, a newcomer of 2 lands before the
      // 3.
      const auto place = std::ranges::find_if(list, [&](const PropCollider* other) {
        return other->node == &node0 || other->node->priority > node0.priority;
      });
      list.insert(place, collider);
    });
  }
}

void PropPlacer::RemoveColliderFromDict(PropNode& node0) {
  const ScopedProfiler profiler("RemoveColliderFromDict");
  if (!std::exchange(node0.inDict, false)) return;
  for (PropCollider* collider : node0.colliders) {
    ForEachChunkOf(*collider, [&](int3 chunk) {
      const auto entry = colliderDict.find(chunk);
      if (entry == colliderDict.end() || std::erase(entry->second, collider) == 0) {
        Log::Error("Prop Collider not int dict int3({}, {}, {}) {}", chunk.x, chunk.y, chunk.z,
                   collider->object().name);
      } else if (entry->second.empty()) {
        ListPool<PropCollider*>::Return(entry->second);
        colliderDict.erase(entry);
      }
    });
  }

  // The node has left the chunks by now, but its links to its partners still stand during this
  // check and are cut only afterwards.
  RecursiveCheck(node0);
  for (PropNode* partner : node0.anchors) partner->RemoveAnchor(node0);
  for (PropNode* partner : node0.overlaps) partner->RemoveOverlap(node0);
  node0.anchors.clear();
  node0.overlaps.clear();
}

}  // namespace Isleforge::Props
