#pragma once

#include "app/ui/common/Widgets.h"
#include "ui/widgets/MenuNavigator.h"

namespace Isleforge {

/// Between the rows of a page.
inline constexpr float pageSpacing = 4;

/// A paper panel in the middle of the screen with a title, a way back and a column that scrolls when it must.
struct MenuPage {
  RectTransform& root;  ///< Fills the screen; its canvas group and its navigator are in place.
  RectTransform& panel;
  RectTransform& column;
  GenericMenuNavigator& navigator;
};

/// Add the menu's own component, an `INavigableMenu`, to `root`. The button named Back and a click beside the panel
/// close that menu.
MenuPage AddMenuPage(RectTransform& parent, std::string name, std::string_view titleTerm, float width,
                     float footerHeight = 0);

/// Keeps a panel `width` wide and `extraHeight` higher than `content`, as far as its parent has room, less `margin`.
void HugContent(RectTransform& panel, RectTransform& content, float width, float extraHeight, float margin);

}  // namespace Isleforge
