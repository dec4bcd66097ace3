/*
 * Reads actions and bindings from JSON and writes bindings back. The text names an action, while a
 * `Binding` holds its id, so the actions must be read first and handed to the other two functions.
 * Faulty input ends in an exception, from `Refuse` or from the JSON library, and no partial list
 * is returned.
 */
#include "engine/input/BindingText.h"

#include <nlohmann/json.hpp>

namespace Engine::BindingText {
namespace {

using Json = nlohmann::json;
using Names = std::array<std::string_view, 3>;

// A word's place in these arrays is the value of its enumerator, in reading and in writing, so
// their order must follow the enumerations: "mouse" is at 1 and stands for the value 1.
constexpr Names controllerNames = {"keyboard", "mouse", "gamepad"};
constexpr Names rangeNames = {"full", "positive", "negative"};

[[noreturn]] void Refuse(const std::string& problem) { throw std::runtime_error(problem); }

template <class Enum>
Enum ReadEnum(const Names& names, const std::string& name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) Refuse("unknown word " + name);
  return static_cast<Enum>(found - names.begin());
}

const Json& ListIn(const Json& document, const char* name) {
  // `at` throws if the list is missing. The result refers into `document`, which must outlive it.
  const Json& list = document.at(name);
  if (!list.is_array()) Refuse(std::string(name) + " is not a list");
  return list;
}

Binding ReadBinding(const Json& entry, std::span<const InputAction> actions) {
  const auto actionName = entry.at("action").get<std::string>();
  // Among actions of the same name the first one is taken.
  const auto action = std::find_if(actions.begin(), actions.end(), [&](auto& a) { return a.name == actionName; });
  if (action == actions.end()) Refuse("unknown action " + actionName);

  const auto controlName = entry.at("control").get<std::string>();
  const auto controller = ReadEnum<ControllerType>(controllerNames, entry.at("on").get<std::string>());
  const auto control = Control::Find(controller, controlName);
  if (!control) Refuse("unknown control " + controlName);

  const auto range = ReadEnum<AxisRange>(rangeNames, entry.value("range", control->isAxis() ? "full" : "positive"));
  // An axis control must have the full range, and a key or button one half. An action that is no
  // axis accepts just "positive", so no axis control can drive it. A key with "negative" passes
  // for an axis action and is refused for a plain one.
  if (control->isAxis() != (range == AxisRange::Full) || (!action->isAxis && range != AxisRange::Positive)) {
    Refuse(controlName + " cannot drive " + actionName + " in that way");
  }
  return {action->id, range, *control, entry.value("inverted", false)};
}

}  // namespace

std::vector<InputAction> ReadActions(std::string_view text) {
  const Json document = Json::parse(text);
  std::vector<InputAction> actions;
  for (const Json& entry : ListIn(document, "actions")) {
    const auto name = entry.at("name").get<std::string>();
    // The id is the action's place in the list, counted from 0. Without a description the name
    // serves as one.
    actions.push_back({static_cast<int>(actions.size()), name, entry.at("category").get<std::string>(),
                       entry.value("axis", false), entry.value("description", name), entry.value("positive", ""),
                       entry.value("negative", "")});
  }
  return actions;
}

std::vector<Binding> ReadBindings(std::string_view text, std::span<const InputAction> actions) {
  const Json document = Json::parse(text);
  std::vector<Binding> bindings;
  for (const Json& entry : ListIn(document, "bindings")) bindings.push_back(ReadBinding(entry, actions));
  return bindings;
}

std::string WriteBindings(std::span<const Binding> bindings, std::span<const InputAction> actions) {
  Json list = Json::array();
  for (const Binding& binding : bindings) {
    // The id is used as an index, so `actions` must have the order that `ReadActions` gave it.
    list.push_back({{"action", actions[binding.actionId].name},
                    {"on", controllerNames[static_cast<size_t>(binding.control.controller)]},
                    {"control", binding.control.name()},
                    {"range", rangeNames[static_cast<size_t>(binding.range)]},
                    {"inverted", binding.inverted}});
  }
  // A pair that begins with a string makes the library build an object here, with the one member
  // that `ReadBindings` looks for.
  return Json{{"bindings", list}}.dump(2) + "\n";
}

}  // namespace Engine::BindingText
