/*
 * Adds entries to the side menu and wires the pin button to the palette, the undo panel and the
 * side menu's notch.
 */
#include "app/ui/hud/HudSetup.h"

#include "ui/hud/PinUiButton.h"
#include "ui/menus/SideMenu.h"

namespace Isleforge {

void AddHud(UiScene& scene) {
  // Must run before `AddUndoRedo`, which looks up this pad's `SunButtonGamepad` among the view
  // entries and dereferences the result.
  AddSunPad(scene);
  AddShadingRow(*scene.viewEntries);
  AddGridRow(*scene.viewEntries);

  const TickRow row = AddTickRow(*scene.displaySettings, "Pin", "pin", "Settings/Pin");
  PinUiButton& pin = row.button.object().Add<PinUiButton>();
  row.button.onClick.Add([&pin] { pin.Button_Toggle0(); });
  pin.tick = &row.tick;
  pin.palettePinTarget = &AddPalette(scene);
  pin.undoRedoPinTarget = &AddUndoRedo(scene);
  pin.sideMenuPinTarget = &scene.master.sideMenu->iconNotch->object();
}

}  // namespace Isleforge
