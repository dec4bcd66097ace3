#pragma once

#include <string_view>

namespace Brenn::Utils {

/// Names a heavy step for the length of a scope. It reports to no profiler, so it costs nothing; this is the one place
/// to attach one.
struct [[maybe_unused]] ScopedProfiler {
  explicit ScopedProfiler(std::string_view /*label*/, const void* /*target*/ = nullptr) {}
};

}  // namespace Brenn::Utils
