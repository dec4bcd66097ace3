/*
 * Lists the rebindable actions as rows and replaces a row's binding with the next suitable control
 * the player uses. Enabling the panel loads the saved bindings and fills rows from a fixed pool. A
 * click on a row sets `buttonMapState`, rests the UI maps and starts one remapper or two; a mapped
 * control, a refusal, a change of group or closing all lead to `StopListening`, which undoes that.
 * Saving is skipped while the flag is set, so listening has to stop first.
 */
#include "input/controls/ControlBinding.h"

#include "engine/canvas/text/Text.h"
#include "engine/input/InputMapping.h"
#include "engine/locale/Localizer.h"
#include "engine/scene/Runtime.h"

namespace Isleforge::Ui {
namespace {

// clang-format off
constexpr std::string_view possibleBindingCharacters[] = {
    "BackQuote", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "Alpha0",
    "Minus", "Equals", "Backspace", "Tab", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "LeftBracket",
    "RightBracket", "Backslash", "A", "S", "D", "F", "G", "H", "J", "K", "L", "Semicolon", "Quote", "Return", "Z", "X",
    "C", "V", "B", "N", "M", "Comma", "Period", "Slash", "RightShift", "LeftShift", "LeftControl", "LeftAlt", "Space",
    "RightAlt", "RightControl", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Home", "End", "PageUp", "PageDown",
    "Left Mouse Button", "Right Mouse Button", "Mouse Button 3", "Mouse Button 4", "Mouse Button 5", "Mouse Button 6",
    "Mouse Button 7",
};
// clang-format on

}  // namespace

bool ControlBinding::CanKeyBeMapped(std::string_view name) {
  return std::ranges::count(possibleBindingCharacters, name) > 0;
}

InputMapping& ControlBinding::mapping() const { return runtime().Service<InputMapping>(); }

void ControlBinding::OnSetup(UiMaster& uiMaster) {
  ControlsPanel::OnSetup(uiMaster);
  // Both remappers get the same handlers, so whichever hears a control first ends the listening of
  // both.
  for (Remapper* remapper : {&inputMapperJoystickKeyboard, &inputMapperMouse}) {
    remapper->isAllowed = [this](const Control& control) { return OnIsElementAllowed(control); };
    remapper->onMapped.Add([this](const Binding&) { OnInputMapped(); });
    remapper->onConflict.Add([this](Remapper::ConflictResponse&) { SetStatusText("Controls/Conflict"); });
    remapper->onStopped.Add([this] { StopListening(); });
  }
  const auto followGamepads = [this] {
    // Gamepads that come and go matter only while their own list is on screen. Listening stops
    // first, as the gamepad it was started for may be gone.
    if (!live() || !editsGamepad()) return;
    StopListening();
    SetRowButtons();
  };
  mapping().onGamepadConnected.Add(followGamepads);
  mapping().onGamepadDisconnected.Add(followGamepads);
}

void ControlBinding::OnEnable() {
  // Without `master` there is no player to read bindings from, so nothing is set up until
  // `OnSetup` has run.
  if (!master) return;
  mapping().LoadRebindings();
  clickShield->SetActive(false);
  SetupMenu();
}

void ControlBinding::Close(bool openSettings) {
  // Must come before `Confirm`, which saves nothing while listening. Closing in the middle of a
  // rebinding thus still keeps the earlier ones.
  StopListening();
  Confirm();
  ControlsPanel::Close(openSettings);
  openState.Snap();
}

void ControlBinding::Confirm() {
  if (!buttonMapState) mapping().SaveRebindings();
}

void ControlBinding::LoadDefaultControls() {
  if (buttonMapState) return;
  for (const ControllerType controller : controllerTypes) master->player->LoadDefaultMaps(controller);
  mapping().SaveRebindings();
  SetRowButtons();
}

void ControlBinding::SetSelectedController(ControllerTypeGroup group) {
  // The new group is stored before listening stops, so the `FillRows` inside `StopListening`
  // already draws the new group. Choosing the same group again leaves the listening alone.
  if (std::exchange(selectedControllerGroupType, group) != group) StopListening();
}

void ControlBinding::SetStatusText(std::string_view term) { Localizer::Of(statusText->object()).SetTerm(term); }

void ControlBinding::SetupMenu() {
  // The whole pool is hidden first, since `FillRows` touches only the rows in use and would leave
  // stale ones showing.
  for (BindingRow* row : bindingRowsPool) row->object().SetActive(false);
  bindingRows.clear();
  for (const InputAction& action : mapping().actions()) {
    if (action.category != reboundCategory || std::ranges::count(bindingActions, action.name) == 0) continue;
    // An axis takes three rows, of which `FillRows` shows either the first or the other two,
    // depending on the group.
    if (action.isAxis) {
      SetRow(action, AxisRange::Full, RowVisibilityCategory::Joystick);
      SetRow(action, AxisRange::Positive, RowVisibilityCategory::KeyboardAndMouse);
      SetRow(action, AxisRange::Negative, RowVisibilityCategory::KeyboardAndMouse);
    } else {
      SetRow(action, AxisRange::Positive, RowVisibilityCategory::All);
    }
  }
  SetRowButtons();
}

void ControlBinding::SetRow(const InputAction& action, AxisRange range, RowVisibilityCategory visibility) {
  // The count of rows in use is the index of the next free one: after two rows comes pool entry 2.
  // `at` throws if the pool is too small.
  bindingRows.push_back(bindingRowsPool.at(bindingRows.size()));
  bindingRows.back()->SetAction(action, range, visibility);
}

void ControlBinding::SetRowButtons() {
  SetStatusText(editsGamepad() && master->player->gamepadCount() == 0 ? "Controls/Connect" : "...");
  FillRows();
}

void ControlBinding::FillRows() {
  // Names the category to hide, not the one to show, so rows marked `All` appear in both groups.
  const auto hidden = editsGamepad() ? RowVisibilityCategory::KeyboardAndMouse : RowVisibilityCategory::Joystick;
  for (int i = 0; i < std::ssize(bindingRows); ++i) {
    BindingRow& row = *bindingRows[i];
    const Binding* binding = BindingOf(row);
    row.object().SetActive(row.visibility != hidden);
    // The index and id are captured by value, with -1 for an unbound row, so a later click does
    // not rely on the `binding` pointer.
    row.SetButton(binding, [this, i, id = binding ? binding->id : -1] { OnInputFieldClicked(i, id); });
  }
  onRowsChanged();
}

const Binding* ControlBinding::BindingOf(const BindingRow& row) const {
  const auto on = [&](ControllerType controller) {
    return master->player->Map(controller, reboundCategory).FindFor(row.action->id, row.actionRange);
  };
  if (editsGamepad()) return on(ControllerType::Gamepad);
  // A row has one button, so a mouse binding hides a keyboard binding of the same action.
  return on(ControllerType::Mouse) ? on(ControllerType::Mouse) : on(ControllerType::Keyboard);
}

void ControlBinding::OnInputFieldClicked(int index, int actionElementMapToReplaceId) {
  if (buttonMapState || index < 0 || index >= std::ssize(bindingRows)) return;
  if (editsGamepad() && master->player->gamepadCount() == 0) return;
  buttonMapState = true;
  replaceTargetMapping = actionElementMapToReplaceId;
  // Keeps the key that is being bound from also working the menu. `StopListening` turns these maps
  // on again.
  master->player->SetMapsEnabled(false, uiCategory);
  SetStatusText("Controls/Listening");

  const BindingRow& row = *bindingRows[index];
  Localizer::Of(row.buttonText->object()).SetTerm("?");
  const auto listen = [&](Remapper& remapper, ControllerType controller) {
    remapper.Start(mapping(), {row.action->id, controller, row.actionRange, replaceTargetMapping});
  };
  // The gamepad needs one remapper. For keyboard and mouse two listen side by side, and only then
  // is the shield raised.
  listen(inputMapperJoystickKeyboard, editsGamepad() ? ControllerType::Gamepad : ControllerType::Keyboard);
  if (editsGamepad()) return;
  listen(inputMapperMouse, ControllerType::Mouse);
  clickShield->SetActive(true);
}

void ControlBinding::ShieldClicked() {
  if (!buttonMapState) return;
  StopListening();
  SetStatusText("...");
}

bool ControlBinding::OnIsElementAllowed(const Control& control) {
  // The list of permitted names applies to keyboard and mouse only; gamepad controls pass without
  // it.
  if (editsGamepad() || CanKeyBeMapped(control.name())) return true;
  SetStatusText("Controls/Refused");
  StopListening();
  return false;
}

void ControlBinding::OnInputMapped() {
  // A key that a mouse button replaces, or the reverse, is in the other map.
  for (const ControllerType controller : controllerTypes)
    master->player->Map(controller, reboundCategory).Delete(replaceTargetMapping);
  StopListening();
  // `StopListening` has already refilled the rows, but the status text still says that it is
  // listening until this resets it.
  SetRowButtons();
}

void ControlBinding::StopListening() {
  // Clearing the flag first makes repeated calls harmless, including those that arrive through
  // `onStopped` while the remappers are being stopped.
  if (!std::exchange(buttonMapState, false)) return;
  inputMapperJoystickKeyboard.Stop();
  inputMapperMouse.Stop();
  master->player->SetMapsEnabled(true, uiCategory);
  // `SetRowButtons` would also reset the status text and wipe the message that a key was refused.
  FillRows();
  // When the panel is being disabled the shield stays as it is, and `OnEnable` lowers it.
  if (live()) StartRoutine(LowerShield());
}

Routine ControlBinding::LowerShield() {
  // The shield outlasts the click that was just bound by a frame, so that click does not press a
  // row. The flag is read again because a new listening may have started meanwhile.
  co_yield nextFrame;
  if (!buttonMapState) clickShield->SetActive(false);
}

}  // namespace Isleforge::Ui
