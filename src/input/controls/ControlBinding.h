#pragma once

#include "engine/input/Remapper.h"
#include "input/controls/ControlWidgets.h"
#include "input/controls/GenericControlsMenu.h"

namespace Isleforge::Ui {

/// The list in which the actions of play are rebound, for the gamepad or for keyboard and mouse. A click on a row
/// listens for the control that is to take the row's place.
class ControlBinding : public ControlsPanel {
 public:
  enum class ControllerTypeGroup { KeyboardAndMouse, Joystick };

  static constexpr std::string_view bindingActions[] = {
      "Add", "Remove", "Color Pick", "Zoom", "Change State", "Horizontal", "Forward", "Vertical", "Color Selection"};
  /// An axis has a row as a whole and one for each direction.
  static constexpr size_t maxRowCount = 3 * std::size(bindingActions);

  static bool CanKeyBeMapped(std::string_view name);
  bool AreAllActionsMapped() const { return true; }

  /// Keeps what was rebound.
  void Close(bool openSettings) override;
  /// Neither of these does anything while it listens.
  void Confirm();
  void LoadDefaultControls();
  /// Follow it with `SetRowButtons` to show that group.
  void OnControllerSelected(ControllerTypeGroup group) { SetSelectedController(group); }
  void SetRowButtons();
  void SetStatusText(std::string_view term);
  void OnInputFieldClicked(int index, int actionElementMapToReplaceId);
  /// A finger on the shield is heard by no listening, so it lets the row go. A mouse button has been bound by then.
  void ShieldClicked();

  void OnSetup(UiMaster& master) override;
  void OnEnable() override;
  void OnDisable() override { StopListening(); }

  Text* statusText = nullptr;
  /// Covers the screen while mouse buttons are listened for, so that the click that is bound presses nothing.
  SceneObject* clickShield = nullptr;
  std::vector<BindingRow*> bindingRowsPool;  ///< `maxRowCount` of them, in the order in which they are shown.
  std::vector<BindingRow*> bindingRows;
  ControllerTypeGroup selectedControllerGroupType = ControllerTypeGroup::KeyboardAndMouse;
  bool buttonMapState = false;  ///< Listening.
  Event<> onRowsChanged;

 private:
  InputMapping& mapping() const;
  bool editsGamepad() const { return selectedControllerGroupType == ControllerTypeGroup::Joystick; }
  void SetSelectedController(ControllerTypeGroup group);
  void SetupMenu();
  void SetRow(const InputAction& action, AxisRange range, RowVisibilityCategory visibility);
  void FillRows();
  const Binding* BindingOf(const BindingRow& row) const;
  bool OnIsElementAllowed(const Control& control);
  void OnInputMapped();
  void StopListening();
  Routine LowerShield();

  Remapper inputMapperJoystickKeyboard;
  Remapper inputMapperMouse;
  int replaceTargetMapping = -1;  ///< The id of the binding whose place is being listened for.
};

}  // namespace Isleforge::Ui
