// monkey [INPUTS] [SEED]: a long run of the monkey, best in build/sanitize. In the first tenth it quits and starts the
// game as it likes. The rest is one sitting, long enough for the solver's counter to be reset and for a leak to show.

#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>

#include "graph/Graph.h"
#include "persistence/SaveSystem.h"
#include "support/endurance/Monkey.h"

/// There only under the address sanitizer, which has a heap of its own.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

using namespace Isleforge;

namespace {

constexpr int reportCount = 20;
constexpr int reportsWithRestarts = reportCount / 10;

double HeapMegabytes() {
  const bool sanitized = __sanitizer_get_current_allocated_bytes;
  const size_t bytes =
      sanitized ? __sanitizer_get_current_allocated_bytes() : mallinfo2().uordblks + mallinfo2().hblkhd;
  return static_cast<double>(bytes) / (1 << 20);
}

void PrintRow(const auto&... cells) {
  (fmt::print("{:>9}", cells), ...);
  fmt::print("\n");
  std::fflush(stdout);
}

void Report(Monkey& monkey) {
  const Monkey::Tally& tally = monkey.tally;
  const Graph& graph = *monkey.world().graph;
  int cells = graph.qubePool->childCount();
  for (const Square& square : graph.squares()) cells += square.qubeCount();
  PrintRow(tally.inputs, tally.frames, tally.edits, tally.loads, tally.starts, tally.counterResets,
           monkey.world().saveSystem->totalSaveGameCount, cells, fmt::format("{:.1f}", HeapMegabytes()));
}

}  // namespace

int main(int argc, char** argv) {
  const int inputs = argc > 1 ? std::atoi(argv[1]) : 100'000;
  Monkey monkey(argc > 2 ? std::atoi(argv[2]) : 1);
  try {
    // Cells are pooled and never freed, so their number follows the largest town of the sitting.
    PrintRow("inputs", "frames", "edits", "loads", "starts", "resets", "towns", "cells", "heap MB");
    for (int report = 1; report <= reportCount; ++report) {
      monkey.restarts = report <= reportsWithRestarts;
      monkey.Play(inputs / reportCount * report - monkey.tally.inputs);
      Report(monkey);
    }
    monkey.Restart();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "After {} inputs: {}\n", monkey.tally.inputs, failure.what());
    return EXIT_FAILURE;
  }
  for (const auto& [gesture, count] : monkey.tally.gestures) fmt::print("{:>9} {}\n", count, gesture);
  for (const auto& [control, presses] : monkey.tally.presses) fmt::print("{:>9} {}\n", presses, control);
  if (monkey.tally.counterResets == 0) fmt::print(stderr, "The solver's counter was never reset: play for longer.\n");
}
