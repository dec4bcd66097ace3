/*
 * Loads the actions and their bindings, then drives the player's input once a frame. The actions
 * are read first, since bindings are resolved against them and the player keeps a view of them.
 * Stored rebindings go on top of the defaults, for one category only, and saving gathers that same
 * category from the three controllers.
 */
#include "engine/input/InputMapping.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/host/Assets.h"
#include "engine/host/Host.h"
#include "engine/input/BindingText.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

constexpr std::string_view actionsAsset = "input/Actions.json";

}  // namespace

// The handlers also cover the private constructor, so a failure in parsing is reported under the
// asset's name, while an `AssetError` passes through unchanged.
InputMapping::InputMapping(Runtime& runtime) try : InputMapping(runtime, Assets::ReadText(actionsAsset)) {
} catch (const AssetError&) {
  throw;
} catch (const std::exception& failure) {
  throw AssetError(actionsAsset, failure.what());
}

InputMapping::InputMapping(Runtime& runtime, const std::string& asset)
    : runtime(runtime),
      allActions(BindingText::ReadActions(asset)),
      onlyPlayer(allActions, BindingText::ReadBindings(asset, allActions), runtime.host.input) {
  LoadRebindings();
  runtime.On(Phase::Input).Add([this] {
    // The order counts: a `Remapper` listening to `onPoll` mutes the press it takes before
    // `Update` could hand it to an action.
    WatchGamepads();
    onPoll();
    onlyPlayer.Update();
  });
}

const RawInput& InputMapping::rawInput() const { return runtime.host.input; }

void InputMapping::WatchGamepads() {
  const std::vector<Gamepad>& gamepads = runtime.host.input.gamepads;
  const auto isGone = [&](int id) {
    return std::none_of(gamepads.begin(), gamepads.end(), [&](const Gamepad& gamepad) { return gamepad.id == id; });
  };
  // Several gamepads lost in one frame raise this event once, whereas each new one raises its own
  // below.
  if (std::erase_if(gamepadIds, isGone) > 0) onGamepadDisconnected();
  // Relies on new gamepads standing after the known ones: ids 1, 2 against gamepads 2, 5 shrink to
  // 2, then gain 5. The first frame announces those already plugged in.
  while (gamepadIds.size() < gamepads.size()) {
    gamepadIds.push_back(gamepads[gamepadIds.size()].id);
    onGamepadConnected();
  }
}

void InputMapping::LoadRebindings() {
  for (ControllerType controller : controllerTypes) onlyPlayer.LoadDefaultMaps(controller);
  const auto path = runtime.host.persistentDataFolder / rebindingFileName;
  std::vector<Binding> stored;
  try {
    if (!runtime.files.FileExists(path)) return;
    const Bytes content = runtime.files.Read(path);
    // Parsed in full before any map is cleared, so a failure here leaves the defaults whole.
    stored = BindingText::ReadBindings(AsText(content), allActions);
  } catch (const std::exception& failure) {
    Log::Warning("Using the default controls, as {} cannot be read: {}", rebindingFileName, failure.what());
    return;
  }
  // The file replaces the category entirely: an action that it leaves out ends up unbound.
  for (ControllerType controller : controllerTypes) onlyPlayer.Map(controller, reboundCategory).bindings.clear();
  for (const Binding& binding : stored) {
    // Other categories keep their defaults, even if the file has bindings for them.
    if (allActions[binding.actionId].category == reboundCategory) onlyPlayer.Bind(binding);
  }
}

void InputMapping::SaveRebindings() {
  std::vector<Binding> bindings;
  for (ControllerType controller : controllerTypes) {
    const ControllerMap& map = onlyPlayer.Map(controller, reboundCategory);
    bindings.insert(bindings.end(), map.bindings.begin(), map.bindings.end());
  }
  const std::string text = BindingText::WriteBindings(bindings, allActions);
  try {
    runtime.files.Write(runtime.host.persistentDataFolder / rebindingFileName, ToBytes(text));
  } catch (const FileError& failure) {
    Log::Error("The controls could not be saved: {}", failure.what());
  }
}

}  // namespace Engine
