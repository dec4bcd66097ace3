/*
 * Slides the command panel in and out and carries out its commands. Opening and closing only set
 * the target of openState: the change of target at once switches the panel's clicks, the sound and
 * the tab's icon, while the current value moves the panel and resizes the game view as it runs.
 * OnSetup works through the hub that OnStart stored, so OnStart has to come first.
 */
#include "ui/menus/SideMenu.h"

#include "dressing/audio/UiAudio.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "input/InputModeManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/export/ObjExporter.h"
#include "persistence/menu/SaveMenu.h"
#include "ui/GameViewRect.h"
#include "ui/overlays/Dim.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {

void SideMenu::Button_New(BaseButton& button) { master->saveMenu->NewButton(button); }

void SideMenu::Button_Load() {
  master->saveMenu->Open();
  Close();
}

void SideMenu::Button_ExportObj(BaseButton&) { master->worldMaster->objExporter->Export(); }

void SideMenu::Button_Quit_Full(BaseButton& button) {
  if (!master->lockedButtons.empty()) return Log::Info("Buttons locked");
  // Taken before the routine starts, so that a second press during the save stops at the check
  // above.
  master->lockedButtons.push_back(&button);
  // On the hub: this menu's object is switched off under the dim, which would end the routine with the lock still held.
  master->StartRoutine(master->worldMaster->saveSystem->SaveAndQuit([this, &button] {
    std::erase(master->lockedButtons, &button);
    runtime().Quit();
  }));
}

void SideMenu::OnStart(UiMaster& uiMaster) {
  master = &uiMaster;
  // Read before Slide first widens the notch, so that the margin is added to the plain width.
  iconNotchDefaultSize = iconNotch->sizeDelta().x;
}

void SideMenu::OnSetup(UiMaster&) {
  constexpr float gamepadLift = 70;
  UiMaster::SubscribeToSafeArea(rectTransform());
  openState.Subscribe([this](float openness) { Slide(openness); });
  // A resize leaves the openness as it was, so the listeners are called by hand to place the panel
  // anew.
  UiMaster::onDimensionsChange0.Add([this] { openState.onValueChanged(openState.current()); });
  master->AddMenuStateState(openState, MenuState::SideMenu);
  UiMaster::AddState(openState);
  // Only now, as registering raises the event, and no sound is wanted for that.
  openState.onTargetChange.Add([this](float target) { OnOpenTargetChange(target); });

  sideButtonState.Subscribe([this](float openness) { TurnSideButton(openness); });
  UiMaster::AddState(sideButtonState);
  HideUnderDim();
  master->inputModeManager->gamepadState.Subscribe([&strip = trimAndIconContainer->object()](float gamepad) {
    strip.SetLocalPosition({strip.localPosition().x, gamepadLift * gamepad, 0});
  });
}

// The margin is in canvas units: 100 unsafe pixels at a scale of 2 make 50. A panel 300 wide then
// travels 350, far enough to clear the margin too, and the notch is 50 wider when closed than when
// open.
void SideMenu::Slide(float openness) {
  const Display& display = runtime().host.display;
  const float unsafeMargin = (display.size.x - display.safeArea.max.x) / object().lossyScale().x;
  const float travel = sideTransform->sizeDelta().x + unsafeMargin;
  const float edge = sideTransform->parent()->rect().max.x;

  SceneObject& panel = sideTransform->object();
  panel.SetLocalPosition({LerpUnclamped(edge + travel, edge, openness), panel.localPosition().y, 0});
  sideCanvasGroup->object().SetActive(openness > 0);
  master->gameViewRect->SetRight(travel * openness - unsafeMargin - rectTransform().offsetMax().x);
  iconNotch->SetSizeDelta({iconNotchDefaultSize + (1 - openness) * unsafeMargin, iconNotch->sizeDelta().y});
}

void SideMenu::OnOpenTargetChange(float target) {
  sideCanvasGroup->SetBlocksRaycasts(target > 0);
  sideButtonState.SetTarget(target);
  master->worldMaster->uiAudioSourcePool->Play(target > 0 ? closeClip : openClip, false).volume = 1;
}

// The icons crossfade: at half open both have scale 0.75, alpha 0.5 and a turn of 16.5 degrees.
// Tint and depth are read from one icon and given to both.
void SideMenu::TurnSideButton(float openness) {
  const float depth = sideButtonOpen->object().localScale().z;
  const float3 tint = sideButtonOpen->color();
  const auto show = [&](Graphic& icon, float amount) {
    icon.object().SetLocalScale({float2((1 + amount) / 2), depth});
    icon.object().SetRotation(Euler(0, 0, -12 + 57 * openness));
    icon.object().SetActive(amount > 0);
    icon.SetColor({tint, amount});
  };
  show(*sideButtonOpen, openness);
  show(*sideButtonClose, 1 - openness);
}

// Clicks follow the target and stop as the dimming begins; the object follows the current value
// and stays on until the cover is complete, so the tab can be seen fading.
void SideMenu::HideUnderDim() {
  master->dim->alphaState
      .Subscribe([this](float cover) {
        object().SetActive(cover < 1);
        tabCanvasGroup->SetAlpha(1 - cover);
      })
      .SubscribeToTarget([group = object().Get<CanvasGroup>()](float cover) { group->SetBlocksRaycasts(cover < 1); });
}

}  // namespace Isleforge::Ui
