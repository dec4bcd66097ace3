/*
 * Animates props in and out by scaling copies of their meshes while the real ones stay hidden. A
 * prop that appears in view grows until its reference calls OnDone, which hands each mesh to the
 * merged ones or shows its renderer. When it is turned off, its copies, or new ones if it was
 * full-grown, move under this object, shrink there each frame and are then returned. A prop that
 * comes back in time takes its shrinking copies over. A reference is enabled exactly while it
 * grows, and the code here relies on that.
 */
#include "dressing/props/PropMeshAnimator.h"

#include "dressing/props/PropPlacer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "modules/meshes/BigMeshList.h"
#include "modules/meshes/BigMeshMaster.h"
#include "modules/meshes/WorldMeshes.h"
#include "utility/BinarySearch.h"
#include "utility/SceneFunctions.h"
#include "world/LayerMaster.h"
#include "world/WorldMaster.h"

namespace Isleforge::Props {
namespace {

constexpr double growSeconds = 0.5;
// Multiplying does not bring a scale to zero in reasonable time, so below this a copy counts as
// gone. At a factor of 0.5 a frame, a copy would fall from 1 to about 0.008 in seven frames.
constexpr float vanishingScale = 0.01f;

// A prop that comes back this near to its shrinking copy, facing much the same way, takes that copy over.
constexpr float takeBackReach = 0.7f;
// As a cosine, this lets the two directions differ by up to 60 degrees.
constexpr float takeBackFacing = 0.5f;

}  // namespace

bool PropMeshAnimator::PosInView(const PropMeshReference& reference) const {
  const Camera* camera = runtime().Service<Renderer>().mainCamera();
  return camera && SceneFunctions::InView(*camera, reference.object().position(), 0);
}

void PropMeshAnimator::OnTurnedOn(PropMeshReference& reference) {
  // A loaded town brings thousands of props at once, far too many to give each a copy.
  if (master.isDimmed || master.propPlacer->isResetting() || !PosInView(reference)) return OnDone(reference);

  reference.SetEnabled(true);
  // The moment when growth ends, not when it began; OnFrame waits for it.
  reference.time = Time::time() + growSeconds;
  for (Item& item : reference.items) {
    item.renderer->SetEnabled(false);
    item.copy = FindShrinkingCopy(item);
    if (item.copy) {
      // The copy keeps its present place, turn and size, so growth carries on from there without a
      // jump.
      item.copy->object().SetParentKeepingWorldPlacement(item.mf->object());
    } else {
      item.copy = &NewCopy(item);
      item.copy->object().SetLocalScale(float3(0));
    }
  }
}

void PropMeshAnimator::OnDone(PropMeshReference& reference) {
  reference.SetEnabled(false);
  BigMeshList piece = BigMeshList::Get();
  for (Item& item : reference.items) {
    // A batched mesh is drawn within the merged one, so its own renderer stays off; otherwise it
    // would be drawn twice.
    if (item.shouldBeBatched) {
      piece.Populate(*item.mf);
      master.bigMeshMaster->AddMesh(item.bigMeshPart, *item.renderer->sharedMaterial, piece);
    } else {
      item.renderer->SetEnabled(true);
    }
    if (item.copy) ReturnCopy(*std::exchange(item.copy, nullptr));
  }
  piece.ReturnToPool();
}

void PropMeshAnimator::OnTurnedOff(PropMeshReference& reference) {
  const bool unseen = master.shouldBeLoading() || !reference.object().activeInHierarchy();
  // Has to be read before the reference is disabled, or a growing prop would pass for a full-grown
  // one.
  const bool growing = reference.enabled();
  reference.SetEnabled(false);
  for (Item& item : reference.items) {
    BigMeshMaster::ReturnMesh(item.bigMeshPart);
    if (MeshFilter* copy = std::exchange(item.copy, nullptr)) {
      unseen ? ReturnCopy(*copy) : Shrink(*copy);
    } else if (growing) {
      Log::Error("Error {}", reference.object().name);
    } else if (!unseen) {
      Shrink(NewCopy(item));
    }
  }
}

void PropMeshAnimator::OnLateUpdate() {
  // Runs backwards because a returned copy leaves the list of children, which would shift the ones
  // still to be visited.
  for (int i = object().childCount() - 1; i >= 0; --i) {
    SceneObject& copy = object().child(i);
    if (copy.localScale().x < vanishingScale) {
      ReturnCopy(*copy.Get<MeshFilter>());
    } else {
      copy.SetLocalScale(copy.localScale() * WorldMaster::expTFast);
    }
  }
}

void PropMeshAnimator::OnReset() {
  while (object().childCount() > 0) ReturnCopy(*object().child(object().childCount() - 1).Get<MeshFilter>());
}

void PropMeshAnimator::DropCopiesOf(const Mesh& mesh) {
  for (int i = object().childCount() - 1; i >= 0; --i) {
    if (MeshFilter& copy = *object().child(i).Get<MeshFilter>(); copy.sharedMesh == &mesh) ReturnCopy(copy);
  }
}

MeshFilter& PropMeshAnimator::NewCopy(const Item& item) {
  MeshFilter& copy = master.worldMeshes->GetMeshFilterOnly(item.mf->object());
  copy.sharedMesh = item.mf->sharedMesh;
  copy.object().layer = LayerMaster::noShadowsLayer;
  copy.object().Get<MeshRenderer>()->sharedMaterial = item.renderer->sharedMaterial;
  return copy;
}

MeshFilter* PropMeshAnimator::FindShrinkingCopy(const Item& item) const {
  const SceneObject& part = item.mf->object();
  const float3 position = part.position();
  // Starts at the last copy left of the reach's right edge and walks left. For a part at x = 5
  // that covers 4.3 to 5.7, and the ascending order allows the break below 4.3.
  for (int i = PlaceOf(position.x + takeBackReach) - 1; i >= 0; --i) {
    const SceneObject& copy = object().child(i);
    if (copy.localPosition().x < position.x - takeBackReach) break;
    // Local positions are compared with a world position, which holds only while this object stays
    // at the origin, unturned and unscaled.
    if (SqrLength(copy.localPosition() - position) > takeBackReach * takeBackReach) continue;
    MeshFilter* filter = copy.Get<MeshFilter>();
    if (filter->sharedMesh == item.mf->sharedMesh && glm::dot(copy.forward(), part.forward()) >= takeBackFacing &&
        copy.Get<MeshRenderer>()->sharedMaterial == item.renderer->sharedMaterial) {
      return filter;
    }
  }
  return nullptr;
}

void PropMeshAnimator::Shrink(MeshFilter& copy) {
  // The place is looked up before the copy joins the children, since an unsorted newcomer among
  // them would upset the search.
  const int place = PlaceOf(copy.object().position().x);
  copy.object().SetParentKeepingWorldPlacement(object());
  copy.object().SetSiblingIndex(place);
}

void PropMeshAnimator::ReturnCopy(MeshFilter& copy) {
  copy.sharedMesh = nullptr;
  master.worldMeshes->ReturnMeshFilterOnly(copy);
}

int PropMeshAnimator::PlaceOf(float x) const {
  const int found = ExtraMath::BinarySearchTransformX(object(), x);
  // A miss comes back as the complement of the place to insert at. With copies at 1, 3 and 5,
  // looking for 4 gives -3, which turns into 2.
  return found < 0 ? ~found : found;
}

}  // namespace Isleforge::Props
