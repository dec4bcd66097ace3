/*
 * Runs the game and measures loads, edits, idle frames, the solver, hover picks and draw counts.
 * Loads and edits share `TimeRebuild`, which times an action and then runs frames until the world
 * is `Done`. Preparation such as reading text, projecting points or letting props grow stays
 * outside the timed part. The pick and the draw counts depend on where the camera stands, so
 * `ShowWholeTown` comes before them when the whole town is meant.
 */
#include "BenchGame.h"

#include <random>
#include <stdexcept>

#include "Meters.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "graph/Graph.h"
#include "graph/Maker.h"
#include "input/HoverData.h"
#include "input/OrbitalCamera.h"
#include "modules/solver/WaveFunctionCollapse.h"
#include "utility/SceneFunctions.h"

namespace Bench {

using namespace Isleforge;

namespace {

constexpr double secondsAfterLoad = 1;  ///< The props that it set growing are no part of an edit.
constexpr int framesBetweenEdits = 6;
constexpr double secondsToCalmDown = 20;  ///< Props have grown, and the autosave is behind us.
constexpr int idleFrames = 600;
constexpr int pickRounds = 10;

/// Adds or removes a block on a column of the town or next to it, anywhere from the waterline to just over the top.
bool Click(WorldMaster& world, std::mt19937& random, bool add) {
  const auto below = [&](int count) { return static_cast<int>(random() % count); };
  const Corner& corner = world.graph->corners()[below(world.graph->corners().size())];
  // A column whose last voxel is at height 3 gives 4, so the height drawn is 0 to 4. An empty
  // column leaves just 0.
  const int top = corner.voxels().empty() ? 0 : corner.voxels().back().height + 1;
  const int height = below(top + 1);
  if (add) return world.maker->AddAt(corner.hexPos, height, static_cast<VoxelType>(below(voxelColorCount)));
  return world.maker->RemoveAt(corner.hexPos, height);
}

}  // namespace

BenchGame::BenchGame() {
  Load(SaveData());
  machine.clock.realStopwatch = true;
  runtime.drawing = true;
  // Takes the first drawn frame out of the later figures.
  Frames(1);
}

double BenchGame::TimeRebuild(FunctionRef<void()> action) {
  double total = 0;
  double beforeFrame = Milliseconds(action);
  while (world.state != WorldMaster::State::Done) {
    // The exchange charges the action to the first frame alone. An action of 2 ms and frames of 5
    // and 3 ms give a total of 10 and a worst frame of 7. If the action leaves the world at
    // `Done`, no frame runs and the result is 0.
    const double frame = std::exchange(beforeFrame, 0) + Milliseconds([this] { Frames(1); });
    worstFrame = std::max(worstFrame, frame);
    total += frame;
  }
  if (!log.errors.empty()) throw std::runtime_error(log.errors.front());
  return total;
}

double BenchGame::TimeLoad(std::string_view town) {
  const std::string text = SampleText(town);
  return TimeRebuild([&] {
    if (!world.Load(text)) throw std::runtime_error("The sample town does not decode");
  });
}

std::vector<double> BenchGame::TimeEdits(int count, uint32_t seed) {
  Wait(secondsAfterLoad);
  std::mt19937 random(seed);
  std::vector<double> times;
  while (std::ssize(times) < count) {
    bool happened = false;
    // Even positions add and odd ones remove. A click that changes nothing is not recorded, so the
    // size stays and the next try is of the same kind.
    const double time = TimeRebuild([&] { happened = Click(world, random, times.size() % 2 == 0); });
    if (!happened) continue;
    times.push_back(time);
    Frames(framesBetweenEdits);
  }
  return times;
}

BenchGame::Idle BenchGame::TimeIdle() {
  Wait(secondsToCalmDown);
  const int64_t allocationsBefore = AllocationCount();
  const double total = Milliseconds([this] { Frames(idleFrames); });
  return {total / idleFrames, static_cast<double>(AllocationCount() - allocationsBefore) / idleFrames};
}

double BenchGame::TimeSolver() {
  WaveFunctionCollapse& solver = *world.waveFunctionCollapse;
  // The cells are handed over before the clock starts, so the time covers just the two solving
  // phases, the second after the first has nothing left.
  solver.IteratePropagationCount();
  int cellCount = 0;
  for (const Square& square : world.graph->squares()) {
    for (Qube* qube : square.qubes) solver.QubeUpdated(*qube);
    cellCount += square.qubeCount();
  }
  const double time = Milliseconds([&] {
    while (solver.Iterate0()) continue;
    while (solver.Iterate1()) continue;
  });
  // The solver was driven outside the world's own states, so the world is rebuilt to bring the
  // town back to rest.
  world.ResetState();
  Settle();
  return cellCount / (time / 1000);
}

Camera& BenchGame::camera() const { return *world.uiMaster->orbitalCamera->cam; }

void BenchGame::ShowWholeTown() {
  OrbitalCamera& orbit = *world.uiMaster->orbitalCamera;
  orbit.zoomTarget = 1;
  orbit.snap = true;
  // The camera has to reach its new place before the check below reads it.
  Frames(2);
  for (const Corner& corner : world.graph->corners()) {
    for (const Voxel& voxel : corner.voxels()) {
      if (!SceneFunctions::InView(camera(), voxel.object().position(), 0)) {
        throw std::runtime_error("The camera cannot take in the whole town");
      }
    }
  }
}

double BenchGame::TimePick() {
  std::vector<float2> points;
  for (const Corner& corner : world.graph->corners()) {
    points.emplace_back(camera().WorldToScreenPoint(corner.object().position()));
  }
  const double total = Milliseconds([&] {
    for (int round = 0; round < pickRounds; ++round) {
      for (const float2& point : points) world.hoverData->SetHover(point, world.maker->actionId);
    }
  });
  world.hoverData->ClearHover();
  // Milliseconds become microseconds for one pick: 25 ms over 10 rounds of 500 points is 5.
  return total * 1000 / pickRounds / static_cast<double>(points.size());
}

RenderStats BenchGame::CountMainView() {
  // Clears what earlier frames added up, so that the result holds this one draw.
  machine.device->stats = {};
  runtime.Service<Renderer>().Draw(camera().view());
  return machine.device->stats;
}

RenderStats BenchGame::CountFrame() {
  machine.device->stats = {};
  Frames(1);
  return machine.device->stats;
}

}  // namespace Bench
