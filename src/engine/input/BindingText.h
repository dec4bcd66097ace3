#pragma once

#include <span>

#include "engine/input/ControllerMap.h"

/// Actions and bindings as JSON. Reading throws a `std::exception` for anything that it does not understand.
namespace Engine::BindingText {

std::vector<InputAction> ReadActions(std::string_view text);
std::vector<Binding> ReadBindings(std::string_view text, std::span<const InputAction> actions);
std::string WriteBindings(std::span<const Binding> bindings, std::span<const InputAction> actions);

}  // namespace Engine::BindingText
