#pragma once

#include "platform/debug/MenuEntries.h"

namespace VantorStudios::VantorSDK::Utils {

/// A developers' menu: a tree of entries, shown as columns side by side and walked by pointer or keys.
class DebugMenu {
 public:
  /// The names of the sub-menus on the way, then the entry's own.
  struct Path {
    Path(std::initializer_list<std::string> names) : names(names) {}
    Path(const char* slashSeparated);

    std::vector<std::string> names;
  };

  struct Selection {
    /// Null in an empty menu.
    std::shared_ptr<MenuEntry> entry() const;

    int index = 0;
    MenuNavigationEntry* column = nullptr;
  };

  explicit DebugMenu(std::string name) : name(std::move(name)) { Clear(); }
  DebugMenu(const DebugMenu&) = delete;

  void Clear();
  std::shared_ptr<LabelEntry> AddLabel(const Path& path);
  std::shared_ptr<ButtonEntry> AddButton(std::function<void()> clickCallback, const Path& path);
  std::shared_ptr<TextFieldEntry> AddTextField(std::string defaultValue, const Path& path);
  /// Makes the sub-menus that are missing. A path through any other entry is an error, and adds nothing.
  void Add(std::shared_ptr<MenuEntry> entry, const Path& path);

  void Toggle() { Active = !Active; }
  void Draw(ImmediateGui& gui);

  void Up() { Move(-1); }
  void Down() { Move(+1); }
  void Right();
  void Left();
  void Submit();
  /// The root's first entry while nothing is selected.
  Selection GetCurrentSelection() const;

  bool Active = false;

 private:
  template <class Entry, class... Args>
  std::shared_ptr<Entry> AddNew(const Path& path, Args&&... args);
  void Move(int direction);

  std::string name;
  std::shared_ptr<MenuNavigationEntry> root;
};

}  // namespace VantorStudios::VantorSDK::Utils
