/*
 * Builds the menu's tree from paths, draws its expanded branch as columns and moves the selection
 * through it. No cursor is stored: GetCurrentSelection finds the selected entry anew by following
 * the expanded sub-menus from the root. The moves therefore have to keep the entries' selected and
 * expanded flags consistent, by deselecting the old entry before selecting the new one.
 */
#include "platform/debug/DebugMenu.h"

#include "engine/canvas/ImmediateGui.h"
#include "engine/core/Log.h"

namespace VantorStudios::VantorSDK::Utils {
namespace {

constexpr float columnWidth = 0.25f;

}  // namespace

// The list starts with one empty name that the letters fill, and each slash begins another.
// "other/path2/label2" gives three names, and "a//b" gives "a", an empty name and "b".
DebugMenu::Path::Path(const char* slashSeparated) : names(1) {
  for (const char letter : std::string_view(slashSeparated)) {
    letter == '/' ? names.push_back("") : names.back().push_back(letter);
  }
}

std::shared_ptr<MenuEntry> DebugMenu::Selection::entry() const {
  return column->ChildEntries.empty() ? nullptr : column->ChildEntries[index];
}

void DebugMenu::Clear() {
  root = std::make_shared<MenuNavigationEntry>(name, nullptr);
  Active = false;
}

template <class Entry, class... Args>
std::shared_ptr<Entry> DebugMenu::AddNew(const Path& path, Args&&... args) {
  // The last name is the entry's own. An empty path makes at() throw before anything is added.
  auto entry = std::make_shared<Entry>(path.names.at(path.names.size() - 1), std::forward<Args>(args)...);
  Add(entry, path);
  return entry;
}

std::shared_ptr<LabelEntry> DebugMenu::AddLabel(const Path& path) { return AddNew<LabelEntry>(path); }

std::shared_ptr<ButtonEntry> DebugMenu::AddButton(std::function<void()> clickCallback, const Path& path) {
  return AddNew<ButtonEntry>(path, *this, std::move(clickCallback));
}

std::shared_ptr<TextFieldEntry> DebugMenu::AddTextField(std::string defaultValue, const Path& path) {
  return AddNew<TextFieldEntry>(path, std::move(defaultValue));
}

void DebugMenu::Add(std::shared_ptr<MenuEntry> entry, const Path& path) {
  MenuNavigationEntry* column = root.get();
  // Written as i + 1 < size because size() - 1 would wrap round for an empty path.
  for (size_t i = 0; i + 1 < path.names.size(); ++i) {
    const std::string& step = path.names[i];
    auto& children = column->ChildEntries;
    auto found = std::ranges::find(children, step, &MenuEntry::Name);
    if (found == children.end()) found = children.insert(found, std::make_shared<MenuNavigationEntry>(step, column));
    // The cast gives null for an entry that is no sub-menu. Only an entry that was already there
    // can be one, and everything before it existed too, so nothing new is left behind.
    column = dynamic_cast<MenuNavigationEntry*>(found->get());
    if (!column) {
      return Log::Error("Unable to add new entry at path {} because it's not an navigation menu entry!", step);
    }
  }
  column->Add(std::move(entry));
}

void DebugMenu::Draw(ImmediateGui& gui) {
  if (!Active) return;
  // A button's callback may add to the menu, or clear it.
  const auto tree = root;
  // The next column is looked up after this one is drawn, so a sub-menu opened by a click appears
  // in the same frame.
  for (MenuNavigationEntry* column = tree.get(); column; column = column->FindExpanded()) {
    gui.Column(columnWidth, column->Scroll);
    gui.Label(column->Name);
    // Counting by index survives a callback that adds to this column; iterators would be
    // invalidated when the vector grows.
    for (size_t i = 0; i < column->ChildEntries.size(); ++i) column->ChildEntries[i]->Draw(gui);
  }
}

DebugMenu::Selection DebugMenu::GetCurrentSelection() const {
  for (MenuNavigationEntry* column = root.get(); column; column = column->FindExpanded()) {
    const auto& children = column->ChildEntries;
    const auto selected = std::ranges::find_if(children, &MenuEntry::IsSelected);
    if (selected != children.end()) return {static_cast<int>(selected - children.begin()), column};
  }
  return {0, root.get()};
}

void DebugMenu::Move(int direction) {
  const Selection from = GetCurrentSelection();
  const auto& children = from.column->ChildEntries;
  const int count = static_cast<int>(children.size());
  // The last candidate is the entry itself.
  for (int step = 1; step <= count; ++step) {
    // Mod must wrap negative numbers too: going up from index 0 of 3 asks for -1 and has to reach
    // 2. An empty column never gets here, as count is 0.
    MenuEntry& candidate = *children[Mod(from.index + direction * step, count)];
    if (!candidate.IsSelectable()) continue;
    from.entry()->Deselect();
    return candidate.Select();
  }
}

// Deselecting must come first: the old entry can be the sub-menu that holds the new one, and a
// sub-menu's Deselect also clears its children.
void DebugMenu::Right() {
  const Selection from = GetCurrentSelection();
  const MenuNavigationEntry* next = from.column->FindExpanded();
  MenuEntry* first = next ? next->FindFirstSelectable() : nullptr;
  if (!first) return;
  from.entry()->Deselect();
  first->Select();
}

void DebugMenu::Left() {
  const Selection from = GetCurrentSelection();
  if (from.column == root.get()) return;
  from.entry()->Deselect();
  // The column is itself the sub-menu entry in its parent's column. Selecting it keeps it expanded
  // and closes what lies below it.
  from.column->Select();
}

void DebugMenu::Submit() {
  // The local shared_ptr keeps the entry alive if its callback clears the menu.
  if (const auto entry = GetCurrentSelection().entry()) entry->Submit();
}

}  // namespace VantorStudios::VantorSDK::Utils
