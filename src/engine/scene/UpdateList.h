#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// The live components that want one of the frame hooks, in the order in which they joined. They may join and leave
/// during a walk; one that joins is first visited by the next walk.
class UpdateList {
 public:
  explicit UpdateList(int hook) : hook(hook) {}

  void Add(Component& component) {
    component.listSlots[hook] = static_cast<int>(members.size());
    members.push_back(&component);
  }

  void Remove(Component& component) {
    members[component.listSlots[hook]] = nullptr;
    hasGaps = true;
  }

  template <class Visit>
  void Walk(Visit&& visit) {
    CloseGaps();
    for (size_t i = 0, count = members.size(); i < count; ++i) {
      if (members[i]) visit(*members[i]);
    }
  }

 private:
  void CloseGaps() {
    if (!hasGaps) return;
    hasGaps = false;
    std::erase(members, nullptr);
    for (size_t i = 0; i < members.size(); ++i) members[i]->listSlots[hook] = static_cast<int>(i);
  }

  std::vector<Component*> members;
  int hook;
  bool hasGaps = false;
};

}  // namespace Engine
