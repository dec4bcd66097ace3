#pragma once

#include <filesystem>
#include <functional>
#include <span>

#include "engine/codecs/Bytes.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// One way in for data from outside. scripts/fuzz feeds it under libFuzzer; the tests feed it the seeds.
struct FuzzTarget {
  /// Takes any bytes at all, and throws only if the game mishandles them. It may hold a running game.
  using Feed = std::function<void(ByteView)>;

  /// The sample files that suit it, and all in tests/data/fuzz/NAME, which is where a mended find is kept.
  std::vector<std::filesystem::path> Seeds() const;

  std::string_view name;
  Feed (*open)();
  std::vector<std::string_view> samples;  ///< Files and folders in tests/data.
};

std::span<const FuzzTarget> FuzzTargets();

}  // namespace Isleforge
