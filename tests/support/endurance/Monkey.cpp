/*
 * Runs the monkey's game: starts and quits it, steps its frames, and checks it between bursts of
 * random gestures. Play alternates gestures with rests, and each rest first mends the machine,
 * then releases all input, leaves the menus and lets the town finish before it checks town,
 * controls and files. Every frame goes through Step, which keeps the tally and fails on any logged
 * error that is not expected. Chance comes from one seeded generator, so an added or moved draw
 * changes the whole game that a seed plays.
 */
#include "support/endurance/Monkey.h"

#include "engine/core/Time.h"
#include "engine/input/InputPlayer.h"
#include "graph/Graph.h"
#include "graph/Maker.h"
#include "input/HoverData.h"
#include "input/OrbitalCamera.h"
#include "modules/solver/WaveFunctionCollapse.h"
#include "persistence/SaveSystem.h"
#include "persistence/files/SaveFiles.h"
#include "persistence/files/TownStorage.h"
#include "support/endurance/Require.h"

namespace Isleforge {
namespace {

using namespace HostEvent;

constexpr int inputsBetweenRests = 300;
constexpr int keptTownCount = 20;
constexpr int patienceFrames = 20000;
constexpr int2 restingSize{1280, 720};
constexpr double restingFrameStep = 0.05;

// The beginnings of the errors that the monkey brings about.
constexpr std::string_view usualErrors[] = {"Character ", "Bit array has no room", "Not enough bits",
                                            "Invalid voxel value", "Position does not fit",
                                            // A save that finds its file busy says so, and is made a moment later.
                                            "MetaSave already saving", "Trying to save MetaSave that is loading"};
// These pass only while storageUpset is set, since on a sound disk the same messages would be a
// real failure.
constexpr std::string_view storageErrors[] = {"Could not ", "The controls could not be saved"};

bool IsOneOf(std::span<const std::string_view> beginnings, std::string_view line) {
  return std::ranges::any_of(beginnings, [&](std::string_view beginning) { return line.starts_with(beginning); });
}

SaveData ShownTown(const WorldMaster& world) {
  SaveData town;
  world.graph->Save(town);
  return town;
}

}  // namespace

Monkey::Monkey(uint32_t seed) : random(seed) {
  machine.host.answerDialog = [this](const FileDialog& dialog) -> std::optional<std::filesystem::path> {
    // One dialog in three is cancelled. The others get the suggested name in a fixed folder.
    if (OneIn(3)) return std::nullopt;
    return std::filesystem::path("/chosen") / dialog.defaultName;
  };
  Start();
}

void Monkey::Play(int inputs) {
  // Inputs sent by a rest count as well, and a gesture is not cut short, so the tally may end
  // somewhat beyond the target.
  for (const int end = tally.inputs + inputs; tally.inputs < end;) {
    // The gap is drawn from 1 to 600 inputs, about 300 on average, and cut off at the end so that
    // the last thing done is a rest.
    const int nextRest = std::min(end, tally.inputs + 1 + Below(2 * inputsBetweenRests));
    while (tally.inputs < nextRest) {
      MakeGesture();
      // The window may be closed at any moment, whatever is under way.
      if (restarts && (game->runtime.quitRequested() || OneIn(1000))) Start();
    }
    Rest();
    if (restarts && OneIn(8)) Restart();
  }
}

void Monkey::Start() {
  // The old game has to be gone before the settings are scrambled, or what it writes on quitting
  // could replace the scrambled values before the next one reads them.
  game.reset();
  if (OneIn(3)) ScrambleSettings();
  game.emplace(machine);
  ++tally.starts;
  // The differences in Step must not be taken against the game that has just ended.
  lastActionId = lastCounter = 0;
  CheckLog();
}

/// As a player with a text editor might: the file is well formed, and its values are anything.
void Monkey::ScrambleSettings() {
  const auto file = machine.files.contents.find(machine.host.persistentDataFolder / "storage" / settingsFileName);
  // There may be no settings yet, as at the very first start.
  if (file == machine.files.contents.end()) return;
  static constexpr int32_t sizes[] = {INT32_MIN, -1, 0, 1, 300, INT32_MAX};
  static constexpr const char* words[] = {"", "de", "xx", "../..", "/", "{}"};
  SettingsData settings = DecodeSettings(file->second);
  settings.currentColor = Below(256);
  settings.audioVolume = Below(256);
  settings.screenshot.x = sizes[Below(std::size(sizes))];
  settings.screenshot.y = sizes[Below(std::size(sizes))];
  for (std::string* text : {&settings.language, &settings.screenshot.path, &settings.objExport.path}) {
    *text = words[Below(std::size(words))];
  }
  file->second = EncodeSettings(settings);
}

void Monkey::Restart() {
  // Both the town and whether it was kept must be read now, because Start destroys this world.
  const SaveData before = ShownTown(world());
  // A new or pasted town is not stored before its first change.
  const bool kept = world().anyChange || world().saveSystem->currentMetaSave;
  Start();
  Require(!kept || before.voxels.empty() || ShownTown(world()) == before, "Another town came back after quitting");
}

void Monkey::Step() {
  game->Frames(1);
  ++tally.frames;
  // Adds how far actionId has moved since the last frame, and stores the new value in the same
  // expression.
  tally.edits += world().maker->actionId - std::exchange(lastActionId, world().maker->actionId);
  const int counter = world().waveFunctionCollapse->propagationCounter;
  // A counter that has fallen must have been reset in between, and the comparison adds 1 for that.
  tally.counterResets += counter < std::exchange(lastCounter, counter);
  const bool loading = world().shouldBeLoading();
  // Counts only the frame in which loading begins, however long the load lasts.
  tally.loads += loading && !wasLoading;
  // Runs before wasLoading is updated, so a duplicate block logged in the very frame that ends a
  // load is still excused.
  CheckLog();
  wasLoading = loading;
}

void Monkey::Wait(double seconds) {
  // Measures the game's clock and not real time, so the number of frames depends on frameStep.
  // Zero seconds runs none.
  for (const double end = Time::unscaledTime() + seconds; Time::unscaledTime() < end;) Step();
}

void Monkey::WaitUntil(FunctionRef<bool()> reached, std::string_view otherwise) {
  // The condition is tested before each frame, so nothing runs if it already holds. A game that
  // hangs fails after 20000 frames instead of blocking the test.
  for (int frame = 0; !reached(); ++frame) {
    Require(frame < patienceFrames, otherwise);
    Step();
  }
}

void Monkey::CheckLog() {
  for (const std::string& error : machine.log.errors) {
    // A damaged text can name a block twice.
    if (wasLoading && error.starts_with("Voxel already exists")) continue;
    Require(IsOneOf(usualErrors, error) || (storageUpset && IsOneOf(storageErrors, error)), "Logged: " + error);
  }
  machine.log.Clear();
}

void Monkey::Rest() {
  // The machine is mended first, since the waits below could fail on a broken disk or a crawling
  // clock. With hurried off, each Send also runs its frame, which the later checks count on.
  machine.files.StopFailing();
  machine.clock.frameStep = restingFrameStep;
  machine.clock.readingStep = SteppedClock().readingStep;
  machine.host.Resize(restingSize);
  hurried = false;
  LetGo();
  CloseMenus();
  WaitUntil([this] { return world().state == WorldMaster::State::Done; }, "The town is never finished");
  RequireNone(CheckTownAtRest(world()));
  CheckAnswers();
  TidyFiles();
  // Files are read only after pending requests have ended, as one still being written could look
  // damaged.
  WaitUntil([this] { return world().saveSystem->activeRequestsCounter == 0; }, "Storage never comes to rest");
  CheckFiles();
  // Cleared last, because errors from the failing disk may still turn up while the requests
  // finish.
  storageUpset = false;
}

void Monkey::LetGo() {
  // Events that are still queued may press something yet, so it waits for the last.
  constexpr float2 marker{-99, -99};
  // The marker lies outside the window, where random points, which go at most 20 pixels beyond it,
  // cannot fall. Once the mouse is there, all earlier events have been handled.
  Send(MouseMove{marker});
  WaitUntil([&] { return machine.host.input.mousePosition == marker; }, "Events never arrive");
  // A copy, because the events sent below change the live input while the loops go through it.
  const RawInput held = machine.host.input;
  Send(Focus{true});
  for (const Gamepad& gamepad : held.gamepads) Send(GamepadPlug{gamepad.id, false, ""});
  for (int key = 0; key < std::ssize(held.keys); ++key) {
    if (held.keys[Key(key)].held) Send(KeyChange{Key(key), false});
  }
  for (int button = 0; button < std::ssize(held.mouseButtons); ++button) {
    if (held.mouseButtons[MouseButton(button)].held) Send(MouseButtonChange{MouseButton(button), false});
  }
  // Cancels fingers from 0 upwards until no touch is left, which works because the gestures number
  // theirs from 0.
  for (int finger = 0; !machine.host.input.touches.empty(); ++finger) {
    Send(Finger{finger, TouchPhase::Canceled, float2(0)});
  }
}

/// With the mouse and the Escape key alone.
void Monkey::CloseMenus() {
  constexpr int maxPresses = 20;
  const UiMaster& ui = *world().uiMaster;
  for (int press = 0;; ++press) {
    WaitUntil([&] { return !HasAny(ui.menuState, MenuState::Loading); }, "The loading screen never goes");
    // At 1280 by 720 the mouse goes to (512, 288) and then to (640, 360), so it ends in the
    // middle, where CheckAnswers begins its drag.
    for (const float share : {0.4f, 0.5f}) Send(MouseMove{float2(restingSize) * share});
    Wait(0.5);
    if (ui.menuState == MenuState::MouseAndTouch) return;
    // Twenty presses may fail to leave the menus before this gives up, and the message names the
    // state it is stuck in.
    Require(press < maxPresses, fmt::format("Escape does not leave the menu state {}", static_cast<int>(ui.menuState)));
    for (const bool down : {true, false}) Send(KeyChange{Key::Escape, down});
  }
}

void Monkey::CheckAnswers() {
  // It may have bound undo to a mouse button, which rightly spoils that button's click.
  world().uiMaster->player->LoadDefaultMaps(ControllerType::Mouse);
  const OrbitalCamera& camera = *world().uiMaster->orbitalCamera;
  const float2 middle = float2(restingSize) / 2.f;
  // Read before the button goes down, as the value that the drag must change.
  const float yaw = camera.rotationY;
  Send(MouseButtonChange{MouseButton::Left, true});
  for (const float pixels : {30.f, 60.f, 90.f}) Send(MouseMove{middle + float2(pixels, 0)});
  Require(std::isfinite(camera.rotationY) && camera.rotationY != yaw, "A drag no longer turns the view");
  Wait(0.2);
  Send(MouseButtonChange{MouseButton::Left, false});
  Wait(0.5);

  Send(MouseMove{middle});
  // One more frame after the move, so that the hover data belongs to the middle and not to the end
  // of the drag.
  Step();
  const HoverData& hover = *world().hoverData;
  // Adds if the spot allows it and otherwise tries to remove. If neither is promised, the click is
  // still made but need not change anything.
  const MouseButton button = hover.validAdd ? MouseButton::Left : MouseButton::Right;
  const bool promised = hover.validAdd || hover.validRemove;
  const int edits = tally.edits;
  for (const bool down : {true, false}) Send(MouseButtonChange{button, down});
  WaitUntil([this] { return world().state == WorldMaster::State::Done; }, "An edit is never finished");
  Require(!promised || tally.edits > edits, "A click no longer edits the town");
}

void Monkey::CheckFiles() {
  for (const auto& [path, content] : machine.files.contents) {
    // The results are not used: a file that cannot be read throws, and that ends the run.
    if (path.extension() == SaveSystem::binaryExtension) DecodeBinaryTown(content);
    if (path.filename() == settingsFileName) DecodeSettings(content);
  }
}

/// Pictures, models and ever more towns would hide whether the game's own memory levels off.
void Monkey::TidyFiles() {
  SaveSystem& saves = *world().saveSystem;
  // Goes from the last town down, so that a deletion which shortens the list does not shift the
  // indexes still to come. The current town is spared wherever it stands.
  for (int i = saves.GetMetaSaveCount() - 1; i >= keptTownCount; --i) {
    MetaSave& town = saves.GetMetaSave(i);
    bool wasCurrent = false;
    if (town.existsOnDisk && &town != saves.currentMetaSave) saves.DeleteMetaSaveFromDisk(town, wasCurrent);
  }
  std::erase_if(machine.files.contents, [](const auto& file) {
    return std::ranges::count(std::array{".png", ".jpg", ".obj", ".mtl"}, file.first.extension()) > 0;
  });
}

}  // namespace Isleforge
