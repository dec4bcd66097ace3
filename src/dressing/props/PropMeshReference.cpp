/*
 * Passes a prop's showing and hiding on to the animator and, while the prop grows, eases its
 * copies towards full size each frame until the end time, when OnDone takes over.
 */
#include "dressing/props/PropMeshReference.h"

#include "dressing/props/PropMeshAnimator.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "modules/look/ShadowBaker.h"
#include "world/WorldMaster.h"

namespace Isleforge::Props {

void PropMeshReference::AddItem(MeshFilter& mf, bool shouldBeBatched) {
  items.push_back({&mf, mf.object().Get<MeshRenderer>(), shouldBeBatched});
  if (shouldBeBatched) items.back().renderer->SetEnabled(false);
}

void PropMeshReference::OnPropEnable(WorldMaster& master) { master.propMeshAnimator->OnTurnedOn(*this); }

void PropMeshReference::OnPropDisable(WorldMaster& master) { master.propMeshAnimator->OnTurnedOff(*this); }

void PropMeshReference::OnFrame() {
  if (Time::time() >= time) {
    // A growing prop casts no shadow, and the rebuild's last bake is long past.
    worldMaster->shadowBaker->BakeShadow();
    return worldMaster->propMeshAnimator->OnDone(*this);
  }
  for (const Item& item : items) {
    if (!item.copy) continue;
    SceneObject& copy = item.copy->object();
    // The copy is a child of the real part, so it fits exactly at position zero, no rotation and
    // scale 1. The factors say how much of the remaining gap is kept: at 0.5, a scale of 0 would
    // become 0.5, 0.75 and 0.875.
    copy.SetLocalPosition(copy.localPosition() * WorldMaster::expTFaster);
    copy.SetLocalRotation(Blend(noRotation, copy.localRotation(), WorldMaster::expTFast));
    copy.SetLocalScale(Lerp(float3(1), copy.localScale(), WorldMaster::expTFast));
  }
}

}  // namespace Isleforge::Props
