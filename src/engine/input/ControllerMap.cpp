/*
 * Looks bindings up by scanning a map from the front, and deletes them by id. A pointer from
 * either lookup holds only until bindings are next added or deleted.
 */
#include "engine/input/ControllerMap.h"

namespace Engine {

const Binding* ControllerMap::Find(int bindingId) const {
  for (const Binding& binding : bindings) {
    if (binding.id == bindingId) return &binding;
  }
  return nullptr;
}

const Binding* ControllerMap::FindFor(int actionId, AxisRange range) const {
  for (const Binding& binding : bindings) {
    if (binding.actionId == actionId && binding.range == range) return &binding;
  }
  return nullptr;
}

void ControllerMap::Delete(int bindingId) {
  std::erase_if(bindings, [&](const Binding& binding) { return binding.id == bindingId; });
}

}  // namespace Engine
