/*
 * Moves the gamepad's focus onto the sun's pad and steers the sun while it is there. Everything
 * hangs on focusedState: a change of its target switches SunButton's steering and plays a clip,
 * while its blended value drives Show. OnFrame reads the buttons that give the focus up before it
 * reads the stick.
 */
#include "ui/hud/SunButtonGamepad.h"

#include "dressing/audio/UiAudio.h"
#include "engine/core/Time.h"
#include "engine/input/InputPlayer.h"
#include "modules/look/ShadowBaker.h"
#include "ui/hud/SunButton.h"
#include "ui/menus/SideMenu.h"
#include "ui/widgets/NavigableButton.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {

void SunButtonGamepad::OnSetup(UiMaster& uiMaster) {
  master = &uiMaster;
  NavigableButton& entry = *object().Get<NavigableButton>();
  entry.onHorizontal.Add([this](int step, float) {
    if (step != 0) focusedState.SetTarget(1);
  });
  entry.onSubmit.Add([this] { Toggle(); });

  master->AddMenuStateState(focusedState, MenuState::SunButton);
  master->SubscribeToMenuState([this](MenuState, MenuState word) {
    // Both flags are needed, so closing the side menu or leaving the gamepad drops the focus.
    if (!HasAll(word, MenuState::SideMenu | MenuState::Gamepad)) focusedState.SetTarget(0);
  });
  UiMaster::AddState(focusedState.SubscribeToTarget(*this).Subscribe([this](float focus) { Show(focus); }));
  focusedState.onTargetChange.Add([this](float target) {
    object().Get<SunButton>()->SetGamepad(target == 1);
    master->worldMaster->uiAudioSourcePool->Play(target == 1 ? openClip : closeClip, true);
  });
}

void SunButtonGamepad::OnFrame() {
  constexpr float2 speed{2, -2};
  if (!master) return;
  const InputPlayer& player = *master->player;
  // These give up only the focus and leave the side menu open. Returning here also keeps the stick
  // from turning the sun in that frame.
  if (player.Pressed("UiSubmit") || player.Pressed("UiCancel")) return focusedState.SetTarget(0);
  if (player.Pressed("ToggleMenu")) return master->sideMenu->Close();

  const float2 stick = player.GetAxis2D("UiHorizontal", "UiVertical");
  // Scaling by the frame's time makes the turn independent of the frame rate.
  if (stick != float2(0)) master->worldMaster->shadowBaker->RotateAngle(stick * speed * Time::unscaledDeltaTime());
}

void SunButtonGamepad::Show(float focus) {
  constexpr float3 raised{1.02f, 1.02f, 3};
  object().SetLocalScale(Lerp(float3(1), raised, focus));
  // The depth scale is the inverse of the one given to this object: 3 against 1/3 at full focus, 2
  // against 1/2 halfway. Their product stays 1.
  sideMenuTransform->SetLocalScale({float2(sideMenuTransform->localScale()), 1 / Lerp(1.f, raised.z, focus)});
  translateTransform->SetAnchoredPosition({-stepOut * focus, translateTransform->anchoredPosition().y});
  selector->SetAlpha(focus);
  selector->object().SetLocalScale({float2(Lerp(0.9f, 1.f, focus)), 1});
  selector->SetEnabled(focus > 0);
}

}  // namespace Isleforge::Ui
