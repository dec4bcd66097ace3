/*
 * Publishes the fading state of two grid overlays to the shaders and to the camera. Each toggle
 * flips a target, and as the states ease, their ticks and the shared `apply` follow.
 */
#include "ui/hud/GridButtons.h"

#include "engine/canvas/CanvasElement.h"
#include "input/OrbitalCamera.h"
#include "utility/Extensions.h"
#include "world/LayerMaster.h"

namespace Isleforge::Ui {
namespace {

const PropertyId showGrid("_ShowGrid");

}  // namespace

void GridButtons::ModifyAudioData(ButtonAudio::AudioData& audioData, ButtonAudio::SoundType soundType) {
  if (soundType == ButtonAudio::SoundType::click) audioData.clip = gridState0.targetBool() ? offClip : onClip;
}

void GridButtons::OnSetup(UiMaster& master) {
  // Ignores its argument because the output depends on both states: 1 and 0.25 give {1, 0.25, 1,
  // 0}. The layer stays on until both have faded to 0.
  const auto apply = [this, &camera = *master.orbitalCamera->cam](float) {
    const float g0 = gridState0.current(), g1 = gridState1.current();
    ShaderGlobals().SetVector(showGrid, {g0, g1, std::max(g0, g1), 0});
    Extensions::SetSingleLayer(camera, LayerMaster::gridLayer, g0 + g1 > 0);
  };
  UiMaster::AddState(gridState0.SubscribeTick(tick0->object()).Subscribe(apply));
  UiMaster::AddState(gridState1.SubscribeTick(tick1->object()).Subscribe(apply));
}

}  // namespace Isleforge::Ui
