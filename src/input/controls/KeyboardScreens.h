#pragma once

#include "engine/input/Remapper.h"
#include "input/controls/ControlBinding.h"

namespace Isleforge::Ui {

/// A drawn keyboard on a controls panel, on which one key at a time can stand in a spotlight.
class KeyboardScreen : public Component, public UiMaster::IUiSetup {
 public:
  void OnSetup(UiMaster& master) override;

  GenericControlsMenu* controlsMenu = nullptr;  ///< The screen is enabled while this is open.
  SceneObject* keyParent = nullptr;
  CanvasGroup* darkener = nullptr;  ///< A sibling of the keys, which is put just under the spotlit one.
  UpdateState darkenState;
  ControlBindingKey* currentKey = nullptr;

 protected:
  /// Lights the key, or puts the light out if one is lit already.
  void Spotlight(ControlBindingKey& key);
  InputMapping& mapping() const;
  ControllerMap& keyboardMap() const;

  UiMaster* master = nullptr;
};

/// The keyboard screen: a click on a key listens for the key that is to take its place.
class KeyboardAndMouseControlRemap : public KeyboardScreen {
 public:
  static bool CanKeyBeMapped(std::string_view name);

  void OnInputFieldClicked(ControlBindingKey& key);
  void DarkenerClicked();
  void LeaveControlRemapButton();
  /// Of the keyboard only.
  void ResetControlsButton();

  void OnSetup(UiMaster& master) override;
  void OnEnable() override;
  void OnDisable() override { StopListening(); }
  void OnFrame() override;

  bool buttonMapState = false;  ///< Listening.

 private:
  void Setup();
  void RefreshControls();
  void StopListening();

  Remapper inputMapper;
  std::vector<ControlBindingKey*> controlBindingKeys;
  bool hasSetup = false;  ///< The keys have been matched to their actions since it was enabled.
};

/// The earlier keyboard screen, which shows the bindings and spotlights keys but rebinds nothing. No scene has one.
class KeyboardControlsMenu : public KeyboardScreen {
 public:
  void OnControlBindingClicked(ControlBindingKey& key) { Spotlight(key); }
  void DarkenerClicked() { darkenState.SetTargetBool(false); }
  void Confirm();
  void LoadDefaultControls();
  bool AreAllActionsMapped() const { return true; }
  void OnControllerSelected(ControlBinding::ControllerTypeGroup group) { SetSelectedController(group); }
  void SetSelectedController(ControlBinding::ControllerTypeGroup group) { selectedControllerGroupType = group; }

  void OnSetup(UiMaster& master) override;
  void OnEnable() override;

  ControlBinding::ControllerTypeGroup selectedControllerGroupType{};
};

}  // namespace Isleforge::Ui
