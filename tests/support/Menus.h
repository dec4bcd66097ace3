#pragma once

#include <vector>

#include "support/Hands.h"

namespace Isleforge {

/// Names of objects of the interface, each anywhere below the one before: {"Settings Menu", "Back"}.
using UiPath = std::initializer_list<std::string_view>;

/// Presses a button with the mouse as a player would: it waits for the menus to come to rest, and turns the wheel until
/// the button is in reach. Throws if the pointer cannot hit it.
void ClickButton(TestEngine& engine, UiPath path, double holdSeconds = 0, MouseButton button = MouseButton::Left);
/// Opens the side menu by its tab unless it is open, and clicks one of its entries: "Settings".
void ClickSideEntry(TestEngine& engine, std::string_view name, double holdSeconds = 0);
/// Opens the side menu unless it is open, and walks to one of its entries by gamepad. Throws if it never gets there.
void SelectSideEntry(TestEngine& engine, std::string_view name);
/// Runs frames until the loading screen has gone and the town is built.
void AwaitWorldSwitch(TestEngine& engine);

/// The texts on show that do not fit their rectangles, even shrunk, or hold a character that the font lacks.
std::vector<std::string> UnreadableTexts(const SceneObject& root);

}  // namespace Isleforge
