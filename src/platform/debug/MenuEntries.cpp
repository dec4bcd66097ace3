#include "platform/debug/MenuEntries.h"

#include "engine/canvas/ImmediateGui.h"
#include "platform/debug/DebugMenu.h"

namespace VantorStudios::VantorSDK::Utils {

void LabelEntry::Draw(ImmediateGui& gui) { gui.Label(label()); }

void ButtonEntry::Draw(ImmediateGui& gui) {
  if (gui.Button(label())) Submit();
}

void ButtonEntry::Submit() {
  debugMenu.Toggle();
  if (callback) callback();
}

void TextFieldEntry::Draw(ImmediateGui& gui) { gui.TextField(name, value); }

void MenuNavigationEntry::Draw(ImmediateGui& gui) {
  if (gui.Button(label())) Submit();
}

void MenuNavigationEntry::Submit() {
  isExpanded = !isExpanded;
  if (!isExpanded) return;
  if (parent) parent->CloseAllChildsExcept(this);
  MenuEntry* first = FindFirstSelectable();
  if (!isSelected || !first) return;
  Deselect();
  first->Select();
}

void MenuNavigationEntry::Select() {
  isSelected = isExpanded = true;
  if (parent) parent->CloseAllChildsExcept(this);
  CloseAllChildsExcept(nullptr);
}

void MenuNavigationEntry::Deselect() {
  isSelected = false;
  for (const auto& child : childEntries) child->Deselect();
}

MenuEntry* MenuNavigationEntry::FindFirstSelectable() const {
  const auto found = std::ranges::find_if(childEntries, &MenuEntry::isSelectable);
  return found == childEntries.end() ? nullptr : found->get();
}

MenuNavigationEntry* MenuNavigationEntry::FindExpanded() const {
  for (const auto& child : childEntries) {
    auto* subMenu = dynamic_cast<MenuNavigationEntry*>(child.get());
    if (subMenu && subMenu->isExpanded) return subMenu;
  }
  return nullptr;
}

void MenuNavigationEntry::CloseAllChildsExcept(const MenuEntry* spared) {
  for (const auto& child : childEntries) {
    if (child.get() == spared) continue;
    auto* subMenu = dynamic_cast<MenuNavigationEntry*>(child.get());
    subMenu ? subMenu->Close() : child->Deselect();
  }
}

void MenuNavigationEntry::Close() {
  isExpanded = isSelected = false;
  CloseAllChildsExcept(nullptr);
}

}  // namespace VantorStudios::VantorSDK::Utils
