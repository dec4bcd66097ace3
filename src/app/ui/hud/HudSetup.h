#pragma once

#include "app/ui/UiSetup.h"
#include "app/ui/common/Widgets.h"

// The pieces of `AddHud`.
namespace Isleforge {

/// Units from the screen's edge to what floats over the town.
inline constexpr float hudMargin = 12;
inline constexpr float paletteThickness = 52;

/// These two return the object that goes while the interface is unpinned.
SceneObject& AddPalette(UiScene& scene);
SceneObject& AddUndoRedo(UiScene& scene);

// Entries of the side menu.
void AddSunPad(UiScene& scene);
void AddShadingRow(RectTransform& column);
void AddGridRow(RectTransform& column);

}  // namespace Isleforge
