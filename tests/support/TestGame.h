#pragma once

#include "support/TestEngine.h"
#include "world/WorldMaster.h"

namespace Isleforge {

/// The whole game, booted and at rest. Destroying it quits the game as closing the window would.
class TestGame : public TestEngine {
 public:
  using TestEngine::TestEngine;

  /// Runs frames until the rebuild machine is done.
  void Settle();
  /// Puts a town in the world's place, without the UI's world switch, and settles.
  void Load(const SaveData& town);
  /// The same for one of tests/data/towns: "village".
  void LoadSample(std::string_view name);

  WorldMaster& world = Boot();

 private:
  WorldMaster& Boot();
};

/// The text of one of tests/data/towns.
std::string SampleText(std::string_view name);

}  // namespace Isleforge
