/*
 * Shows a drawn keyboard and lets the player put another key in a binding's place. Setup matches
 * the drawn keys to actions on the first frame after enabling, and RefreshControls ties their
 * clicks to the current bindings. A click starts the Remapper with the menu's input maps off;
 * buttonMapState then stays true until StopListening turns them on again. The spotlight runs on
 * darkenState, apart from the listening. Rebindings are loaded on enabling and saved when the
 * panel has closed or the defaults are restored.
 */
#include "input/controls/KeyboardScreens.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputMapping.h"
#include "engine/scene/Runtime.h"
#include "ui/widgets/BaseButton.h"

namespace Isleforge::Ui {
namespace {

// clang-format off
constexpr std::string_view possibleBindingCharacters[] = {
    "Backspace", "Tab", "Clear", "Return", "Space", "Exclaim", "DoubleQuote", "Hash", "Dollar", "Percent", "Ampersand",
    "Quote", "LeftParen", "RightParen", "Asterisk", "Plus", "Comma", "Minus", "Period", "Slash", "Colon", "Semicolon",
    "Less", "Equals", "Greater", "Question", "At", "LeftBracket", "Backslash", "RightBracket", "Caret", "Underscore",
    "BackQuote", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "Alpha0",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "R", "S", "T", "U", "V", "W", "X",
    "Y", "Z", "Q", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Home", "End", "PageUp", "PageDown",
    "LeftCurlyBracket", "Pipe", "RightCurlyBracket", "Tilde", "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4",
    "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9", "KeypadPeriod", "KeypadDivide", "KeypadMultiply",
    "KeypadMinus", "KeypadPlus", "KeypadEnter", "KeypadEquals",
};
// clang-format on

void BringToFront(SceneObject& object) { object.SetSiblingIndex(object.parent()->childCount() - 1); }

}  // namespace

void KeyboardScreen::OnSetup(UiMaster& uiMaster) {
  master = &uiMaster;
  controlsMenu->openState.SubscribeToTarget(*this).SubscribeToTarget([this](float open) {
    if (open == 0) darkenState.SetTargetBool(false);
  });
  darkenState.Subscribe(*darkener).SubscribeToTarget([this](float lit) {
    // The key is let go when the light has reached 0, not when it starts to fade, so Spotlight
    // still counts a fading key as lit.
    if (lit == 0) currentKey = nullptr;
  });
  master->AddMenuStateState(darkenState, MenuState::ControlListening);
  UiMaster::AddState(darkenState);
}

void KeyboardScreen::Spotlight(ControlBindingKey& key) {
  if (currentKey) return darkenState.SetTargetBool(false);
  // The darkener goes last and then the key goes after it, so it covers all its siblings but that
  // key. Among 10 siblings it is put at index 9 and slips to 8 when the key takes 9.
  BringToFront(darkener->object());
  darkener->rectTransform().SetSize(RectTransform::Of(key.object()).size());
  darkener->object().SetRotation(key.object().rotation());
  darkener->object().SetPosition(key.object().position());
  BringToFront(key.object());
  darkenState.SetTargetBool(true);
  currentKey = &key;
}

InputMapping& KeyboardScreen::mapping() const { return runtime().Service<InputMapping>(); }

ControllerMap& KeyboardScreen::keyboardMap() const {
  return master->player->Map(ControllerType::Keyboard, reboundCategory);
}

// Compares whole names, case included: "Space" passes, while "Escape" is not in the list and is
// refused.
bool KeyboardAndMouseControlRemap::CanKeyBeMapped(std::string_view name) {
  return std::ranges::count(possibleBindingCharacters, name) > 0;
}

void KeyboardAndMouseControlRemap::OnSetup(UiMaster& uiMaster) {
  KeyboardScreen::OnSetup(uiMaster);
  controlsMenu->openState.SubscribeToTarget([this](float open) {
    if (open == 0 && hasSetup) LeaveControlRemapButton();
  });
  inputMapper.isAllowed = [this](const Control& control) {
    // A key outside the list ends the listening. StopListening clears buttonMapState, so the line
    // below then answers false, while a listed key gets true as long as the screen listens.
    if (!CanKeyBeMapped(control.name())) StopListening();
    return buttonMapState;
  };
  inputMapper.onMapped.Add([this](const Binding&) { RefreshControls(); });
  inputMapper.onStopped.Add([this] { StopListening(); });
}

void KeyboardAndMouseControlRemap::OnEnable() {
  // OnSetup sets master; an enabling that comes before it loads nothing.
  if (master) mapping().LoadRebindings();
  hasSetup = false;
}

void KeyboardAndMouseControlRemap::OnFrame() {
  if (!hasSetup) Setup();
}

void KeyboardAndMouseControlRemap::Setup() {
  controlBindingKeys = keyParent->GetAllInChildren<ControlBindingKey>();
  for (ControlBindingKey* key : controlBindingKeys) key->Match(mapping().actions());
  RefreshControls();
  hasSetup = true;
}

void KeyboardAndMouseControlRemap::RefreshControls() {
  for (ControlBindingKey* key : controlBindingKeys) {
    if (!key->inputAction) continue;
    const Binding* binding = key->Show(keyboardMap());
    key->SetOnClickListener(binding ? binding->id : -1,
                            [this](ControlBindingKey& clicked) { OnInputFieldClicked(clicked); });
  }
}

void KeyboardAndMouseControlRemap::OnInputFieldClicked(ControlBindingKey& key) {
  if (buttonMapState || !key.inputAction) return;
  buttonMapState = true;
  // The menu must not act on the key press that is meant as the new binding. StopListening undoes
  // this, and OnDisable calls it too, so the maps do not stay off when the screen goes away in
  // mid-listening.
  master->player->SetMapsEnabled(false, uiCategory);
  inputMapper.Start(mapping(), {key.inputAction->id, ControllerType::Keyboard, key.axisRange, key.actionElementMapId});
  Spotlight(key);
}

void KeyboardAndMouseControlRemap::StopListening() {
  // The flag is cleared before inputMapper.Stop, so if that fires onStopped, the nested call
  // returns here and the maps are switched back once.
  if (!std::exchange(buttonMapState, false)) return;
  inputMapper.Stop();
  master->player->SetMapsEnabled(true, uiCategory);
  darkenState.SetTargetBool(false);
}

void KeyboardAndMouseControlRemap::DarkenerClicked() {
  StopListening();
  darkenState.SetTargetBool(false);
}

void KeyboardAndMouseControlRemap::LeaveControlRemapButton() { mapping().SaveRebindings(); }

void KeyboardAndMouseControlRemap::ResetControlsButton() {
  if (buttonMapState) return;
  master->player->LoadDefaultMaps(ControllerType::Keyboard);
  mapping().SaveRebindings();
  RefreshControls();
}

void KeyboardControlsMenu::OnSetup(UiMaster& uiMaster) {
  // The base comes first: keyboardMap reads master, which it sets.
  KeyboardScreen::OnSetup(uiMaster);
  for (ControlBindingKey* key : object().GetAllInChildren<ControlBindingKey>()) {
    key->baseButton->onClickAction.Add([this, key] { OnControlBindingClicked(*key); });
    key->Match(mapping().actions());
    key->Show(keyboardMap());
  }
}

void KeyboardControlsMenu::OnEnable() {
  Log::Info("ControlBinding OnEnable {}", Time::frameCount());
  mapping().LoadRebindings();
}

void KeyboardControlsMenu::Confirm() { mapping().SaveRebindings(); }

void KeyboardControlsMenu::LoadDefaultControls() {
  for (const ControllerType controller : controllerTypes) master->player->LoadDefaultMaps(controller);
  Confirm();
}

}  // namespace Isleforge::Ui
