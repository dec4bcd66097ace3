#pragma once

#include "engine/core/Event.h"
#include "engine/input/InputPlayer.h"

namespace Engine {

class Runtime;

/// The service that turns keys and gamepads into named actions. The actions and their default bindings come from the
/// asset input/Actions.json; the player's rebindings are loaded as it starts.
class InputMapping {
 public:
  /// Only this category can be rebound.
  static constexpr std::string_view reboundCategory = "Default";
  /// In the persistent-data folder.
  static constexpr std::string_view rebindingFileName = "Bindings.json";

  explicit InputMapping(Runtime& runtime);

  InputPlayer& player() { return onlyPlayer; }
  std::span<const InputAction> actions() const { return allActions; }
  const RawInput& rawInput() const;

  /// Puts the stored rebindings in force, or the defaults if there are none or they are damaged.
  void LoadRebindings();
  /// A failure is logged, and leaves the old file as it was.
  void SaveRebindings();

  Event<> onGamepadConnected;
  Event<> onGamepadDisconnected;
  /// Every frame, before the actions are read.
  Event<> onPoll;

 private:
  InputMapping(Runtime& runtime, const std::string& asset);
  void WatchGamepads();

  Runtime& runtime;
  std::vector<InputAction> allActions;
  InputPlayer onlyPlayer;
  std::vector<int> gamepadIds;
};

}  // namespace Engine
