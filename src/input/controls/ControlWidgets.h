#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/input/InputMapping.h"
#include "ui/UiMaster.h"

namespace Engine {
class Text;
}

namespace Isleforge::Ui {

/// The category of the actions that can be rebound, and the one that rests while a screen listens.
inline constexpr std::string_view reboundCategory = InputMapping::reboundCategory;
inline constexpr std::string_view uiCategory = "UI";

/// Shows the name that players know the control by; nothing for null.
void ShowControl(Text& text, const Binding* binding);
/// The term for an action, or for one direction of an axis.
std::string TermFor(const InputAction& action, AxisRange range);

enum class RowVisibilityCategory { KeyboardAndMouse, Joystick, All };

/// One action, or one direction of it, in the binding screen's list.
class BindingRow : public Component {
 public:
  void SetAction(const InputAction& newAction, AxisRange range, RowVisibilityCategory newVisibility);
  /// `onClick` takes the place of every earlier listener.
  void SetButton(const Binding* binding, std::function<void()> onClick);

  Text* actionText = nullptr;
  Text* buttonText = nullptr;
  BaseButton* baseButton = nullptr;
  const InputAction* action = nullptr;
  AxisRange actionRange = AxisRange::Full;
  RowVisibilityCategory visibility = RowVisibilityCategory::All;
};

/// A key of the drawn keyboard. It stands for one action, and shows the key that is bound to that.
class ControlBindingKey : public Component {
 public:
  /// Finds what `actionName` stands for. That may be nothing.
  void Match(std::span<const InputAction> actions);
  /// Shows its action's binding in that map, and gives it, if there is one. A key with no action stays as it is.
  const Binding* Show(const ControllerMap& map);
  void SetOnClickListener(int bindingId, std::function<void(ControlBindingKey&)> listener);

  std::string actionName;  ///< A button action's name, or the descriptive name of one direction of an axis.
  const InputAction* inputAction = nullptr;
  AxisRange axisRange = AxisRange::Positive;
  int actionElementMapId = -1;
  Text* buttonText = nullptr;
  BaseButton* baseButton = nullptr;
};

/// A row of a gamepad list that has no behaviour.
class GamepadControlsRow : public Component, public UiMaster::IUiSetup {
 public:
  void OnSetup(UiMaster& uiMaster) override { master = &uiMaster; }

  UiMaster* master = nullptr;
  std::string buttonName;
  Text* buttonText = nullptr;
};

/// Keeps the text on its object saying what a gamepad control does, so that the legend follows the player's rebindings.
class BoundActionLabel : public Component {
 public:
  /// `frameTerm`, if any, has an "{action}" in it.
  BoundActionLabel(const Control& control, std::string frameTerm) : control(control), frameTerm(std::move(frameTerm)) {}

  void OnEnable() override;

 private:
  std::string FindTerm() const;

  Control control;
  std::string frameTerm;
};

}  // namespace Isleforge::Ui
