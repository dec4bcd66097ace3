#pragma once

#include <functional>

#include "engine/canvas/Layout.h"
#include "engine/canvas/text/InputField.h"
#include "ui/Theme.h"
#include "ui/shapes/CornerImage.h"
#include "ui/shapes/DistanceField.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/BetterScrollRect.h"
#include "ui/widgets/ButtonLooks.h"
#include "ui/widgets/NavigableButton.h"
#include "ui/widgets/ProgressBarButton.h"
#include "ui/widgets/SimpleMessage.h"
#include "ui/widgets/Slider.h"

// Builds the game's widgets in the theme's look. `Add...` makes a new last child of `parent`, which fills the parent
// unless said otherwise: place it with `Pin` or `Fill`. `Make...` adds components to the rectangle's own object.
namespace Isleforge {

using Command = std::function<void()>;

// Shapes, icons and text.

/// With `DistanceFieldSettings`. An elevation of 1 gives the usual shadow.
CornerImage& MakeRounded(RectTransform& rect, const Color& color, float radius, float elevation = 0);
/// Only the thin outline of that shape.
CornerImage& MakeRim(RectTransform& rect, const Color& color, float radius);
/// Invisible, but the pointer hits it.
Graphic& MakeCatcher(RectTransform& rect);
/// Paper with a shadow, which stops the pointer.
RectTransform& AddPanel(RectTransform& parent, std::string name, float radius = Theme::panelRadius);
/// Centred, with `DistanceFieldSettings`. art/icons has the names.
UiImage& AddIcon(RectTransform& parent, std::string_view icon, float size = Theme::iconSize,
                 const Color& color = Theme::ink);
Text& AddText(RectTransform& parent, std::string_view text, const TextStyle& style = Theme::label,
              const Color& color = Theme::ink);
/// The same for a term, in the current language.
Text& AddLabel(RectTransform& parent, std::string_view term, const TextStyle& style = Theme::label,
               const Color& color = Theme::ink);

// Arranging.

/// As wide as the parent, and as high as its children, which it stacks from the top.
RectTransform& AddColumn(RectTransform& parent, std::string name, float spacing = 0);
/// A line of a column.
RectTransform& AddRow(RectTransform& column, std::string name, float height = Theme::rowHeight);
/// A line whose children share its width equally.
RectTransform& AddSplitRow(RectTransform& column, std::string name, float height = Theme::rowHeight);
void AddRule(RectTransform& column);
/// Puts an icon and a term at the start of a row. The term keeps `rightMargin` clear.
Text& AddCaption(RectTransform& row, std::string_view icon, std::string_view term, float rightMargin = Theme::gap);

/// A thin bar at the right edge of the viewport, which shows that there is more.
void AddScrollThumb(BetterScrollRect& scroll);

struct ScrollView {
  BetterScrollRect& scroll;
  RectTransform& content;  ///< What moves. It takes the column's height.
  RectTransform& column;
};
/// Fills the parent and shows the start of its column, which keeps `inset` from both sides.
ScrollView AddScrollView(RectTransform& parent, float inset = Theme::margin);

// Buttons. Each has a `StandardButton`, lights up under the mouse, and takes its sounds from the UI root.

BaseButton& MakeButton(RectTransform& rect, Command command, float radius = Theme::buttonRadius,
                       const Color& face = Color(0), float elevation = 0);
/// A square of a row's height, centred; greys while it is disabled.
BaseButton& AddIconButton(RectTransform& parent, std::string name, std::string_view icon, Command command,
                          const Color& face = Color(0));
/// A paper disc that floats over the town.
BaseButton& AddRoundButton(RectTransform& parent, std::string name, std::string_view icon, Command command);
/// A row with an icon and a term, and a `NavigableButton`.
BaseButton& AddMenuButton(RectTransform& column, std::string name, std::string_view icon, std::string_view term,
                          Command command, const Color& face = Color(0));
/// A menu button that leads to another page, and says so with an arrow.
BaseButton& AddPageButton(RectTransform& column, std::string name, std::string_view icon, std::string_view term,
                          Command command);
/// Names a button that shows only an icon, while the pointer is over it. The bubble hangs by its `pivot` from the
/// `anchor` point of the button.
void AddTooltip(BaseButton& button, std::string_view term, float2 anchor = Anchor::topRight,
                float2 pivot = Anchor::bottomRight);
/// A paper disc in the top left corner of a screen.
void AddBackButton(RectTransform& screen, Command command);
/// Makes a button one that must be held.
ProgressBarButton& MakeHoldButton(BaseButton& button, float seconds, Command onFull);

struct TickRow {
  BaseButton& button;
  CanvasGroup& tick;  ///< For `UpdateState::SubscribeTick`.
};
/// A menu button with a tick box at its end.
TickRow AddTickRow(RectTransform& column, std::string name, std::string_view icon, std::string_view term,
                   Command command = {});

// Other controls.

Slider& AddSlider(RectTransform& parent, std::string name);
InputField& AddInputField(RectTransform& parent, std::string name);
/// A notice that fits itself to its text. It hangs by its `anchor` point from that point of the parent.
SimpleMessage& AddMessage(RectTransform& parent, std::string name, float2 anchor = Anchor::bottom,
                          float2 offset = {0, 2 * Theme::margin});
/// A smaller bubble above a notice, which says what that is about.
void AddHeading(SimpleMessage& message, std::string_view term);

}  // namespace Isleforge
