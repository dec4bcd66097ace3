#pragma once

#include "engine/canvas/text/Text.h"
#include "world/Isleforge.h"

/// The look of the interface: paper-white shapes and one ink. Lengths are canvas units.
namespace Isleforge::Ui::Theme {

inline constexpr Color paper = Rgb(0xFBF7EE);
inline constexpr Color paperShade = Rgb(0xEEE8DA);  ///< Buttons and tracks that lie on paper.
inline constexpr Color chosen = Rgb(0xCFE0DC);      ///< Behind an icon that is switched on.
inline constexpr Color ink = Rgb(0x2F4A5A);
inline constexpr Color faintInk = Rgb(0x2F4A5A, 0.62f);
inline constexpr Color wash = Rgb(0x2F4A5A, 0.14f);  ///< Rules, and what lies behind a selection.
inline constexpr Color thumb = Rgb(0x8FA3AC, 0.7f);  ///< Of a scroll bar, on paper and on the dark.
inline constexpr Color warning = Rgb(0xC4593F);
inline constexpr Color haze = Rgb(0x27414F, 0.55f);  ///< Over the town, behind a menu.
inline constexpr Color night = Rgb(0x172833);        ///< Behind the loading screen and the credits.

inline constexpr float rowHeight = 40;
inline constexpr float discSize = 48;  ///< Of a round button over the town.
inline constexpr float iconSize = 26;
inline constexpr float gap = 6;
inline constexpr float margin = 16;
inline constexpr float buttonRadius = 12;
inline constexpr float panelRadius = 24;

inline constexpr TextStyle label{.size = 17, .minSize = 11};
inline constexpr TextStyle centered{.size = 17, .alignment = Anchor::center, .minSize = 11};
inline constexpr TextStyle caption{.size = 13, .alignment = Anchor::center, .minSize = 9};
inline constexpr TextStyle title{.size = 26, .alignment = Anchor::center, .minSize = 16};

}  // namespace Isleforge::Ui::Theme
