/*
 * Defines the rows a debug menu is made of: labels, buttons, text fields and sub-menus. The menu
 * handles them through one interface for drawing, submitting and selecting. Sub-menus own their
 * children and so form the tree, and their flags determine what is shown. Keys can select only
 * buttons and sub-menus; a text field is edited through the gui.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/VantorSDK.h"

namespace Engine {
class ImmediateGui;
}

namespace VantorStudios::VantorSDK::Utils {

class DebugMenu;

/// One row of the debug menu.
class MenuEntry {
 public:
  explicit MenuEntry(std::string name) : Name(std::move(name)) {}
  virtual ~MenuEntry() = default;

  virtual bool IsSelectable() const = 0;
  virtual void Draw(ImmediateGui& gui) = 0;
  virtual void Submit() {}
  // Selecting an entry that is not selectable leaves it unselected.
  virtual void Select() { IsSelected = IsSelectable(); }
  virtual void Deselect() { IsSelected = false; }

  // A selected "Play" reads "Play <-".
  std::string Label() const { return IsSelected ? Name + " <-" : Name; }

  // Also the key by which DebugMenu::Add finds an existing sub-menu, so renaming one makes later
  // paths miss it.
  std::string Name;
  bool IsSelected = false;
};

class LabelEntry : public MenuEntry {
 public:
  using MenuEntry::MenuEntry;

  bool IsSelectable() const override { return false; }
  void Draw(ImmediateGui& gui) override;
};

/// Closes the menu and calls back.
class ButtonEntry : public MenuEntry {
 public:
  ButtonEntry(std::string name, DebugMenu& debugMenu, std::function<void()> callback)
      : MenuEntry(std::move(name)), callback(std::move(callback)), debugMenu(debugMenu) {}

  bool IsSelectable() const override { return true; }
  void Draw(ImmediateGui& gui) override;
  void Submit() override;

 private:
  std::function<void()> callback;
  // Held by reference, so the menu must outlive its buttons.
  DebugMenu& debugMenu;
};

class TextFieldEntry : public MenuEntry {
 public:
  TextFieldEntry(std::string name, std::string value) : MenuEntry(std::move(name)), Value(std::move(value)) {}

  bool IsSelectable() const override { return false; }
  void Draw(ImmediateGui& gui) override;

  // Holds the current text, which the gui edits in place.
  std::string Value;
};

/// A sub-menu. While it is expanded, its children are the next column.
class MenuNavigationEntry : public MenuEntry {
 public:
  MenuNavigationEntry(std::string name, MenuNavigationEntry* parent) : MenuEntry(std::move(name)), Parent(parent) {}

  bool IsSelectable() const override { return true; }
  void Draw(ImmediateGui& gui) override;
  void Submit() override;
  void Select() override;
  void Deselect() override;

  void Add(std::shared_ptr<MenuEntry> entry) { ChildEntries.push_back(std::move(entry)); }
  MenuEntry* FindFirstSelectable() const;
  /// The child that is an expanded sub-menu, or null. There is never more than one.
  MenuNavigationEntry* FindExpanded() const;
  void CloseAllChildsExcept(const MenuEntry* spared);
  void Close();

  // Null for the root. It does not own the parent: the parent already owns its children, and
  // sharing both ways would keep the tree alive for ever.
  MenuNavigationEntry* Parent;
  std::vector<std::shared_ptr<MenuEntry>> ChildEntries;
  // Independent of IsSelected: a sub-menu stays expanded while the selection is on one of its
  // children.
  bool IsExpanded = false;
  float Scroll = 0;
};

}  // namespace VantorStudios::VantorSDK::Utils
