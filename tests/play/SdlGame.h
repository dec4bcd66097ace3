#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/FunctionRef.h"
#include "engine/host/sdl/SdlHost.h"
#include "support/TestMachine.h"
#include "ui/UiMaster.h"

namespace Isleforge {

/// The game on the real host, off screen and in stepped time, with the default town in view. Its input comes through
/// SDL itself.
class SdlGame : public testing::Test {
 protected:
  SdlGame();
  void TearDown() override;

  void Frames(int count);
  void Wait(double seconds);
  void RunUntil(FunctionRef<bool()> reached);
  /// Until the town is built and in view.
  void Settle();
  int VoxelCount() const;

  TestMachine machine;
  std::unique_ptr<SdlHost> host;
  std::optional<Runtime> runtime;
  WorldMaster* world = nullptr;
  UiMaster* ui = nullptr;
};

}  // namespace Isleforge
