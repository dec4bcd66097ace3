#pragma once

#include "engine/core/FunctionRef.h"

namespace Isleforge {

/// Asked between units of work: true while there is time for another.
using StepPredicate = Engine::FunctionRef<bool()>;

/// The time that the world's work may take in one frame, counted from whoever asks first.
class UniversalStopwatch {
 public:
  static constexpr int budgetMilliseconds = 8;

  /// True if this call started the frame's count.
  static bool StartCounting();
  static bool KeepGoing();
};

}  // namespace Isleforge
