// screens OUT_DIR WIDTH HEIGHT DPI LANGUAGE day|night: walks through the interface and writes a picture of each screen.

#include <cstdio>

#include "engine/locale/Localization.h"
#include "modules/look/ShadowBaker.h"
#include "support/Menus.h"
#include "support/Picture.h"
#include "support/TestGame.h"
#include "ui/UiMaster.h"
#include "ui/widgets/NavigableButton.h"

namespace Isleforge {
namespace {

constexpr double settleSeconds = 1;

// A walk through the interface in three parts that share one game. Each part begins where the one
// before left off, so it has to close the menus that it opens, and a changed step can upset the
// pictures after it.
struct Tour {
  // The wait comes before the picture, so that the screen opened by the previous step has settled.
  void Shoot(std::string_view name, double delaySeconds = settleSeconds) {
    game.Wait(delaySeconds);
    SavePicture(TakePicture(game), folder / fmt::format("{}.png", name));
  }

  void Tap(GamepadButton button) {
    hands.Tap(button);
    game.Wait(settleSeconds);
  }

  /// Walks down the open menu to an entry, and presses it.
  void Choose(UiPath path) {
    const NavigableButton& entry = *FindUi(path).Get<NavigableButton>();
    // The selection is read again after each press. The limit of 40 keeps a missing entry from
    // looping for ever; South is then pressed on whatever is selected.
    for (int step = 0; step < 40 && !entry.selectedState.targetBool(); ++step) Tap(GamepadButton::Down);
    Tap(GamepadButton::South);
  }

  void ByMouse() {
    // The pointer rests in the middle of the town for the first picture.
    hands.SlideTo(float2(game.host.display.size) / 2.f);
    Shoot("town");
    ClickSideEntry(game, "Copy");
    hands.MoveTo(OnScreen(FindUi({"Side Menu", "Stack"})));
    Shoot("side-menu", 0.5);
    ClickSideEntry(game, "Settings");
    Shoot("settings");
    ClickButton(game, {"Settings Menu", "Keyboard"});
    Shoot("keyboard");
    ClickButton(game, {"Keyboard Screen", "Move back"});
    Shoot("keyboard-listening");
    // A key that cannot be bound ends the listening.
    hands.Tap(Key::F5);
    ClickButton(game, {"Keyboard Screen", "Back"});
    ClickButton(game, {"Settings Menu", "Controls"});
    Shoot("bindings");
    ClickButton(game, {"Binding Screen", "Back"});
    ClickButton(game, {"Settings Menu", "Back"});
    ClickSideEntry(game, "Credits");
    Shoot("credits");
    ClickButton(game, {"Credits Menu", "Back"});
    ClickSideEntry(game, "Load");
    // The right click on the first card comes before `Duplicate`, which is an entry of the menu
    // and not of the card.
    ClickButton(game, {"Save Menu", "Card", "Face"}, 0, MouseButton::Right);
    ClickButton(game, {"Save Menu", "Duplicate"});
    Shoot("towns");
    ClickButton(game, {"Save Menu", "Header", "Back"});
  }

  void ByGamepad() {
    Tap(GamepadButton::Back);
    Shoot("gamepad-legend");
    // The same button that brought up the legend puts it away.
    Tap(GamepadButton::Back);
    SelectSideEntry(game, "Sun");
    Shoot("gamepad-side-menu");
    Tap(GamepadButton::South);
    Shoot("gamepad-sun");
    Tap(GamepadButton::East);
    SelectSideEntry(game, "Settings");
    Tap(GamepadButton::South);
    Tap(GamepadButton::Down);
    Shoot("gamepad-settings");
    Choose({"Settings Menu", "Controls"});
    Shoot("gamepad-bindings");
    // Two steps back: from the bindings to the settings, and from there to the town.
    Tap(GamepadButton::East);
    Tap(GamepadButton::East);
    SelectSideEntry(game, "Load");
    Tap(GamepadButton::South);
    Tap(GamepadButton::West);
    Shoot("gamepad-card");
    Tap(GamepadButton::East);
    Tap(GamepadButton::East);
  }

  void ToANewTown() {
    ClickSideEntry(game, "New");
    Shoot("loading", 0.3);
    // Delays add up, so this picture comes 0.7 seconds after the one before, while the switch may
    // still be under way. The wait below makes sure of the new town before the last one.
    Shoot("loaded", 0.7);
    AwaitWorldSwitch(game);
    Shoot("empty");
  }

  TestGame& game;
  std::filesystem::path folder;
  // Declared after `game`, because members are initialised in this order and the hands need the
  // game.
  Hands hands{game};
};

int Run(const std::vector<std::string>& arguments) {
  const int2 size(std::stoi(arguments[1]), std::stoi(arguments[2]));
  TestMachine machine(Graphics::Gl, size);
  // The size and the DPI are in place before the game starts, so its first layout already uses
  // them.
  machine.host.Resize(size, std::stof(arguments[3]));
  TestGame game(machine);
  game.runtime.Service<Localization>().SetCurrentLanguage(arguments[4]);
  // Any other word leaves the sun as the game set it.
  if (arguments[5] == "night") game.world.shadowBaker->SetY(0);

  Tour tour{game, arguments[0]};
  std::filesystem::create_directories(tour.folder);
  tour.ByMouse();
  tour.ByGamepad();
  tour.ToANewTown();
  // Logged errors do not stop the tour. The pictures are still written, and the exit code reports
  // the errors.
  for (const std::string& error : game.log.errors) std::fprintf(stderr, "%s\n", error.c_str());
  return game.log.errors.empty() ? 0 : 1;
}

}  // namespace
}  // namespace Isleforge

int main(int argc, char** argv) try {
  // The program's name and six arguments. `Run` reads them by position without checking their
  // number again.
  if (argc != 7) throw std::invalid_argument("Usage: screens OUT_DIR WIDTH HEIGHT DPI LANGUAGE day|night");
  return Isleforge::Run({argv + 1, argv + argc});
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
