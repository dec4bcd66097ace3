#pragma once

#include <string_view>
#include <vector>

#include "support/TestGame.h"

namespace Engine {
class Camera;
}

namespace Bench {

/// The whole game, drawing every frame to the null device, with the frame budget on the machine's clock. Each measuring
/// method leaves the town at rest.
class BenchGame : public Isleforge::TestGame {
 public:
  struct Idle {
    double milliseconds;
    double allocations;
  };

  /// It starts with an empty world.
  BenchGame();

  /// Milliseconds from `Load` to `Done`.
  double TimeLoad(std::string_view town);
  /// Milliseconds from the click to the end of the frame that reaches `Done`, for seeded adds and removes in turn.
  std::vector<double> TimeEdits(int count, uint32_t seed);
  /// The mean of a frame at rest.
  Idle TimeIdle();
  /// Cells a second, solving the whole town again. It comes to the modules that it shows, so no mesh is built.
  double TimeSolver();

  /// Zooms right out; throws if a block is still out of sight.
  void ShowWholeTown();
  /// The mean microseconds of a hover pick, over points on and beside the town.
  double TimePick();
  /// What the camera's own view holds, without the reflection and the other passes.
  Engine::RenderStats CountMainView();
  Engine::RenderStats CountFrame();

  double worstFrame = 0;  ///< Milliseconds, over the loads and edits so far.

 private:
  Engine::Camera& camera() const;
  /// Times the action, which counts toward the next frame, and the frames up to `Done`.
  double TimeRebuild(Engine::FunctionRef<void()> action);
};

}  // namespace Bench
