/*
 * Draws the menu's rows and keeps the flags that decide which columns are open and which entry is
 * selected. Opening a sub-menu closes its siblings, so one branch at most is expanded below each
 * column.
 */
#include "platform/debug/MenuEntries.h"

#include "engine/canvas/ImmediateGui.h"
#include "platform/debug/DebugMenu.h"

namespace VantorStudios::VantorSDK::Utils {

void LabelEntry::Draw(ImmediateGui& gui) { gui.Label(Label()); }

void ButtonEntry::Draw(ImmediateGui& gui) {
  if (gui.Button(Label())) Submit();
}

void ButtonEntry::Submit() {
  debugMenu.Toggle();
  // The callback runs last: it may clear the menu, which closes it, and a toggle after that would
  // open it again.
  if (callback) callback();
}

void TextFieldEntry::Draw(ImmediateGui& gui) { gui.TextField(Name, Value); }

void MenuNavigationEntry::Draw(ImmediateGui& gui) {
  if (gui.Button(Label())) Submit();
}

void MenuNavigationEntry::Submit() {
  IsExpanded = !IsExpanded;
  if (!IsExpanded) return;
  if (Parent) Parent->CloseAllChildsExcept(this);
  MenuEntry* first = FindFirstSelectable();
  // A click on a sub-menu that is not selected only opens it. If it is selected, the selection
  // moves on to its first selectable child.
  if (!IsSelected || !first) return;
  Deselect();
  first->Select();
}

void MenuNavigationEntry::Select() {
  IsSelected = IsExpanded = true;
  if (Parent) Parent->CloseAllChildsExcept(this);
  CloseAllChildsExcept(nullptr);
}

void MenuNavigationEntry::Deselect() {
  IsSelected = false;
  // This reaches the whole subtree but leaves the expanded flags alone, so the columns stay open.
  for (const auto& child : ChildEntries) child->Deselect();
}

MenuEntry* MenuNavigationEntry::FindFirstSelectable() const {
  const auto found = std::ranges::find_if(ChildEntries, &MenuEntry::IsSelectable);
  return found == ChildEntries.end() ? nullptr : found->get();
}

MenuNavigationEntry* MenuNavigationEntry::FindExpanded() const {
  for (const auto& child : ChildEntries) {
    auto* subMenu = dynamic_cast<MenuNavigationEntry*>(child.get());
    if (subMenu && subMenu->IsExpanded) return subMenu;
  }
  return nullptr;
}

void MenuNavigationEntry::CloseAllChildsExcept(const MenuEntry* spared) {
  for (const auto& child : ChildEntries) {
    if (child.get() == spared) continue;
    auto* subMenu = dynamic_cast<MenuNavigationEntry*>(child.get());
    // Sub-menus close recursively, so no selection or open column survives deeper down.
    subMenu ? subMenu->Close() : child->Deselect();
  }
}

void MenuNavigationEntry::Close() {
  IsExpanded = IsSelected = false;
  CloseAllChildsExcept(nullptr);
}

}  // namespace VantorStudios::VantorSDK::Utils
