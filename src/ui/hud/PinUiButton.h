#pragma once

#include "engine/canvas/pointer/PointerEvent.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

/// Fades the first canvas group on or below its object out, unless it is pinned or the pointer is over it.
class PinnedUi : public Component, public IHoverHandler {
 public:
  void Setup();
  void SetPinned(bool value);
  void Check() { state.SetTargetBool(pinned || hovered); }

  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

 private:
  UpdateState state{1};
  bool pinned = true;
  bool hovered = false;
};

/// Chooses whether the controls over the town always show, or leave the town alone on the screen.
class PinUiButton : public Component, public UiMaster::IUiSetup {
 public:
  void Button_Toggle0() { state.SetTargetBool(!state.targetBool()); }

  void OnStart(UiMaster& master) override;
  void OnSetup(UiMaster& master) override;

  CanvasGroup* tick = nullptr;
  UpdateState state{1};
  SceneObject* palettePinTarget = nullptr;
  SceneObject* sideMenuPinTarget = nullptr;
  SceneObject* undoRedoPinTarget = nullptr;  ///< May be absent.

 private:
  PinnedUi* palettePin = nullptr;
  PinnedUi* sideMenuPin = nullptr;
};

}  // namespace Isleforge::Ui
