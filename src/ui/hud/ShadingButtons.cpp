/*
 * Blends the town's shading between four modes, each a set of weights in one shader global. A
 * button sets its own state to 1; the listener that BindMode put on that state clears the other
 * three and passes the mode's weights to SetShadingTarget. That hooks OnUpdate to the frame event,
 * and OnUpdate unhooks itself once the blend has arrived.
 */
#include "ui/hud/ShadingButtons.h"

#include "engine/canvas/Graphic.h"
#include "input/OrbitalCamera.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/NavigableButton.h"
#include "utility/Extensions.h"
#include "world/LayerMaster.h"
#include "world/ShaderIds.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {

// Either end of the blend can need the stack layer. Going from stack to lit, the target's z is 0
// but the current z is still above 0, so the layer stays until OnUpdate lands.
void ShadingButtons::SetShadingTarget(float tex, float light, float stack) {
  shadingTarget = {tex, light, stack, 0};
  ShowStackLayer(stack > 0 || shadingCurrent.z > 0);
  // A call in mid-blend only moves the target, as a second hook would run the blend twice a frame.
  if (!std::exchange(isUpdating, true)) UiMaster::onUpdate.Add(this, [this] { OnUpdate(); });
}

void ShadingButtons::OnUpdate() {
  constexpr float closeEnoughSquared = 0.001f;
  // With the target first, expTFaster is the share of the gap that is left after the frame.
  shadingCurrent = Lerp(shadingTarget, shadingCurrent, WorldMaster::expTFaster);
  // The blend alone would only come nearer, so it snaps within about 0.03 (the root of 0.001). The
  // exact target still goes to the shader below.
  if (SqrLength(shadingCurrent - shadingTarget) < closeEnoughSquared) {
    shadingCurrent = shadingTarget;
    UiMaster::onUpdate.Remove(this);
    isUpdating = false;
    ShowStackLayer(shadingCurrent.z > 0);
  }
  ShaderGlobals().SetVector(ShaderIds::shadingTexLightStack, shadingCurrent);
}

void ShadingButtons::OnSetup(UiMaster&) {
  BindMode(*textureButton, texState, {1, 0, 0});
  BindMode(*litButton, litState, {1, 1, 0});
  BindMode(*lightButton, lightState, {0, 1, 0});
  BindMode(*stackButton, stackState, {0, 1, 1});

  NavigableButton& entry = *object().Get<NavigableButton>();
  entry.onHorizontal.Add([this](int step, float) { Step(step); });
  entry.onSubmit.Add([this] { Step(1); });
}

void ShadingButtons::BindMode(BaseButton& button, UpdateState& state, float3 shading) {
  state.Subscribe([&mark = *button.object().child(0).Get<Graphic>()](float chosen) {
    mark.object().SetLocalScale(Lerp(float3(0.8f, 0.8f, 0.7f), float3(1.1f), chosen));
    mark.SetAlpha(chosen);
  });
  state.SubscribeToTarget([this, &state, shading](float target) {
    // Clearing the other states calls their listeners with 0, and those must stop here.
    if (target != 1) return;
    for (UpdateState* other : {&texState, &litState, &lightState, &stackState}) {
      if (other != &state) other->SetTarget(0);
    }
    SetShadingTarget(shading.x, shading.y, shading.z);
  });
  UiMaster::AddState(state);
}

/// A gamepad goes round the first three modes.
void ShadingButtons::Step(int direction) {
  // Stack is not in the cycle, so while it is chosen a step does nothing.
  if (direction == 0 || stackState.targetBool()) return;
  BaseButton* cycle[] = {textureButton, litButton, lightButton};
  // From light, a step right gives 2 + 1 = 3, which wraps to 0, texture.
  const int chosen = texState.targetBool() ? 0 : litState.targetBool() ? 1 : 2;
  cycle[Mod(chosen + direction, 3)]->Click();
}

void ShadingButtons::ShowStackLayer(bool shown) {
  Extensions::SetSingleLayer(*master->orbitalCamera->cam, LayerMaster::aoStackLayer, shown);
}

}  // namespace Isleforge::Ui
