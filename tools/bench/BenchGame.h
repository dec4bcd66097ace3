#pragma once

#include <string_view>
#include <vector>

#include "support/TestGame.h"

namespace Bench {

/// The whole game, drawing every frame to the null device, with the frame budget on the machine's clock. Each measuring
/// method leaves the town at rest.
class BenchGame : public Isleforge::TestGame {
 public:
  struct Idle {
    double milliseconds;
    double allocations;
  };

  BenchGame();

  /// Milliseconds from `Load` to `Done`.
  double TimeLoad(std::string_view town);
  /// Milliseconds from the click to the end of the frame that reaches `Done`, for seeded adds and removes in turn.
  std::vector<double> TimeEdits(int count, uint32_t seed);
  /// The mean of a frame at rest.
  Idle TimeIdle();
  /// Cells a second, solving the whole town again. It comes to the modules that it shows, so no mesh is built.
  double TimeSolver();

  double worstFrame = 0;  ///< Milliseconds, over the loads and edits so far.

 private:
  /// Times the action, which counts toward the next frame, and the frames up to `Done`.
  double TimeRebuild(Engine::FunctionRef<void()> action);
};

}  // namespace Bench
