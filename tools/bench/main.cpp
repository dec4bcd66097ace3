// Prints one "name value" line a figure. Times are processor time of the main thread.
#include <fmt/core.h>

#include <exception>

#include "BenchGame.h"
#include "Meters.h"

namespace Bench {
namespace {

constexpr int runCount = 5;
constexpr int editsPerRun = 200;

// Three decimals below 1000 and none from there on: 12.3456 prints as 12.346, and 1234.6 as 1235.
void Print(std::string_view name, double value) { fmt::print("{} {:.{}f}\n", name, value, value < 1000 ? 3 : 0); }

void Print(std::string_view name, int64_t count) { fmt::print("{} {}\n", name, count); }

// Loads and worst frames have one entry a run. The edits of the five runs are pooled, 1000 in all.
struct TownRuns {
  std::vector<double> loads;
  std::vector<double> edits;
  std::vector<double> worstFrames;
};

/// Each run loads the town into a new game and then edits it.
TownRuns LoadAndEdit(std::string_view town) {
  TownRuns runs;
  for (int run = 0; run < runCount; ++run) {
    BenchGame game;
    runs.loads.push_back(game.TimeLoad(town));
    // The run's number is the seed, so both towns and later benchmarks draw from the same random
    // sequences.
    std::ranges::copy(game.TimeEdits(editsPerRun, run), std::back_inserter(runs.edits));
    runs.worstFrames.push_back(game.worstFrame);
  }
  return runs;
}

void MeasureRebuilds() {
  const TownRuns village = LoadAndEdit("village");
  const TownRuns city = LoadAndEdit("city");
  Print("edit_village_p50_ms", Median(village.edits));
  Print("edit_city_p50_ms", Median(city.edits));
  // The 990th of 1000 sorted edits, so ten lie above it.
  Print("edit_city_p99_ms", Percentile(city.edits, 99));
  Print("load_village_ms", Median(village.loads));
  Print("load_city_ms", Median(city.loads));
  Print("worst_frame_ms", Median(city.worstFrames));
}

void MeasureCityAtRest() {
  BenchGame game;
  game.LoadSample("city");
  // Comes first because the idle frames, the picks and the draw counts below depend on this view.
  game.ShowWholeTown();
  const BenchGame::Idle idle = game.TimeIdle();
  Print("idle_city_ms", idle.milliseconds);
  Print("idle_allocations", idle.allocations);

  std::vector<double> rates;
  for (int run = 0; run < runCount; ++run) rates.push_back(game.TimeSolver());
  Print("solver_cells_per_s", Median(rates));
  Print("pick_city_us", game.TimePick());

  const Engine::RenderStats view = game.CountMainView(), frame = game.CountFrame();
  Print("triangles_city", view.triangles);
  Print("draw_calls_city", view.drawCalls);
  Print("triangles_city_all_passes", frame.triangles);
  Print("draw_calls_city_all_passes", frame.drawCalls);
}

}  // namespace
}  // namespace Bench

int main() {
  try {
    Bench::MeasureRebuilds();
    Bench::MeasureCityAtRest();
    // Last, so that the peak covers both groups of measurements.
    Bench::Print("peak_memory_mb", Bench::PeakMemoryMegabytes());
    return 0;
  } catch (const std::exception& failure) {
    // Figures printed before the failure stay on standard output, so the exit code has to tell
    // whether the list is complete.
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
