#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/UiMaster.h"

namespace Isleforge {

/// The UI scene while it is being built: its hub, and the places that panels go in.
struct UiScene {
  UiMaster& master;

  // Layers that fill the screen, from back to front.
  RectTransform& gameView;  ///< Catches the pointer wherever nothing else does.
  RectTransform& hud;       ///< Over the town, under the side menu and the dim.
  RectTransform& side;      ///< The side menu's own.
  RectTransform& menus;     ///< Over the dim.
  RectTransform& front;     ///< Over the loading screen.

  // Columns that take more entries (see Widgets.h), from the top. `AddSideMenu` makes the first four.
  RectTransform* townEntries = nullptr;  ///< After New and Load.
  RectTransform* viewEntries = nullptr;
  RectTransform* shareEntries = nullptr;  ///< Before Export.
  RectTransform* gameEntries = nullptr;   ///< Before Quit.
  // `AddSettings` makes these.
  RectTransform* displaySettings = nullptr;
  RectTransform* controlSettings = nullptr;
};

/// The boot scene's overlays, which the hub takes over as it is set up.
Dim& AddDim(RectTransform& screen);
LoadingUi& AddLoadingScreen(RectTransform& screen);

/// A player for the takes of one piece of music. It is always active, so it can fade out after its menu has closed.
MenuMusic& AddMusic(UiScene& scene, const std::string& takes, bool loop);

// Each adds one panel or system, and points the hub to it.

/// The camera, the mouse, touch and gamepad front ends, and the key commands.
void AddInput(UiScene& scene);
void AddSideMenu(UiScene& scene);
void AddSaveMenu(UiScene& scene);
/// Copy and paste, and the screenshot panel with its frame.
void AddSharingPanels(UiScene& scene);
void AddSettings(UiScene& scene);
void AddCredits(UiScene& scene);
/// The palette, undo and redo, and the side menu's entries for sun, shading and grid.
void AddHud(UiScene& scene);
void AddKeyboardScreen(UiScene& scene);
void AddBindingScreen(UiScene& scene);
void AddLegend(UiScene& scene);
void AddGamepadCursor(UiScene& scene);
/// What acknowledges an undo or a redo by key.
void AddCommandBadges(UiScene& scene);
/// What muffles the town behind a menu.
void AddSoundFocus(UiScene& scene);

}  // namespace Isleforge
