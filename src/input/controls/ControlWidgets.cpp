/*
 * Puts controls and actions into words for the binding screens and the legend. Names become
 * localization terms where there are any and plain text otherwise. Rows and keys show these texts
 * and hand clicks to a single listener, while labels search the player's maps for what a control
 * does at present.
 */
#include "input/controls/ControlWidgets.h"

#include "engine/canvas/text/Text.h"
#include "engine/input/InputMapping.h"
#include "engine/locale/Localization.h"
#include "engine/locale/Localizer.h"
#include "engine/scene/Runtime.h"
#include "ui/widgets/BaseButton.h"

namespace Isleforge::Ui {
namespace {

/// A text that is no term stands for itself.
void ShowTerm(Text& text, const std::string& term) {
  Localizer::Of(text.object()).SetTerm(term);
  // Clears the text directly, so that an unbound row does not keep showing an earlier name.
  if (term.empty()) text.SetText("");
}

}  // namespace

void ShowControl(Text& text, const Binding* binding) {
  if (!binding) return ShowTerm(text, "");
  std::string_view name = binding->control.name();
  const std::string term = "Control/" + std::string(name);
  // Only the fallback is shortened: `Alpha7` is looked up as "Control/Alpha7" and, if that term is
  // missing, shown as "7".
  if (name.starts_with("Alpha")) name = name.substr(name.size() - 1);
  ShowTerm(text, text.runtime().Service<Localization>().Has(term) ? term : std::string(name));
}

std::string TermFor(const InputAction& action, AxisRange range) {
  // A button has no directions, so a row that was set up as `Positive` still gets the action's
  // plain name.
  if (!action.isAxis) range = AxisRange::Full;
  if (!action.NameOf(range).empty()) return "Action/" + action.NameOf(range);
  return action.descriptiveName + (range == AxisRange::Positive ? " +" : " -");
}

void BindingRow::SetAction(const InputAction& newAction, AxisRange range, RowVisibilityCategory newVisibility) {
  action = &newAction;
  actionRange = range;
  visibility = newVisibility;
  ShowTerm(*actionText, TermFor(*action, range));
}

void BindingRow::SetButton(const Binding* binding, std::function<void()> onClick) {
  ShowControl(*buttonText, binding);
  // Rows are refilled again and again, and without this each refill would add another listener to
  // the same click.
  baseButton->onClick.Clear();
  baseButton->onClick.Add(std::move(onClick));
}

void ControlBindingKey::Match(std::span<const InputAction> actions) {
  inputAction = nullptr;
  for (const InputAction& action : actions) {
    const bool positive = actionName == (action.isAxis ? action.positiveName : action.name);
    // The check for an empty name is needed because an action without a negative name would
    // otherwise match a key that names no action.
    if (action.category != reboundCategory || actionName.empty() || !(positive || actionName == action.negativeName))
      continue;
    // Points into the caller's span, so the actions have to outlive their use by this key.
    inputAction = &action;
    axisRange = positive ? AxisRange::Positive : AxisRange::Negative;
    return;
  }
}

const Binding* ControlBindingKey::Show(const ControllerMap& map) {
  const Binding* binding = inputAction ? map.FindFor(inputAction->id, axisRange) : nullptr;
  if (inputAction) ShowControl(*buttonText, binding);
  return binding;
}

void ControlBindingKey::SetOnClickListener(int bindingId, std::function<void(ControlBindingKey&)> listener) {
  actionElementMapId = bindingId;
  baseButton->onClick.Clear();
  baseButton->onClick.Add([this, listener] { listener(*this); });
}

void BoundActionLabel::OnEnable() {
  const std::string term = FindTerm();
  const bool framed = !term.empty() && !frameTerm.empty();
  if (framed) Localizer::Of(object()).SetParam("action", runtime().Service<Localization>().Translate(term));
  ShowTerm(*object().Get<Text>(), framed ? frameTerm : term);
}

std::string BoundActionLabel::FindTerm() const {
  InputMapping& mapping = runtime().Service<InputMapping>();
  for (const ControllerMap& map : mapping.player().maps()) {
    // UI bindings are passed over. The first binding left that overlaps the control decides the
    // text, so the order of the maps matters.
    if (map.category == uiCategory) continue;
    for (const Binding& binding : map.bindings) {
      if (!binding.control.Overlaps(control)) continue;
      // An inverted binding swaps the directions: the negative half of an inverted axis performs
      // the positive action. This is used only when a whole axis is bound and the label stands for
      // a part of it.
      const AxisRange half = control.isNegativeHalf() != binding.inverted ? AxisRange::Negative : AxisRange::Positive;
      return TermFor(mapping.actions()[binding.actionId],
                     binding.control.isAxis() && !control.isAxis() ? half : binding.range);
    }
  }
  return {};
}

}  // namespace Isleforge::Ui
