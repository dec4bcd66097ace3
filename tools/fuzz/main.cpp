// The libFuzzer program: `fuzz --target=NAME [libFuzzer's arguments]`. `--targets` lists the names, and
// `--seeds=NAME` a target's seed files. An exception that leaves a target ends the process, and so counts as a find.

#include <fmt/core.h>

#include <cstdlib>

#include "support/endurance/FuzzTargets.h"

using namespace Isleforge;

namespace {

/// Never freed: a game in it would end after the statics that it uses.
FuzzTarget::Feed* feed = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string_view request = *argc > 1 ? (*argv)[1] : "";
  for (const FuzzTarget& target : FuzzTargets()) {
    if (request == "--targets") fmt::print("{}\n", target.name);
    if (request == fmt::format("--target={}", target.name)) feed = new FuzzTarget::Feed(target.open());
    if (request != fmt::format("--seeds={}", target.name)) continue;
    for (const auto& seed : target.Seeds()) fmt::print("{}\n", seed.string());
    std::exit(EXIT_SUCCESS);
  }
  if (feed) return 0;
  if (request == "--targets") std::exit(EXIT_SUCCESS);
  fmt::print(stderr, "No such target. Usage: fuzz --targets | --seeds=NAME | --target=NAME [ARGUMENT...]\n");
  std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (*feed)({data, size});
  return 0;
}
