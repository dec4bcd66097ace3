#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// Runs routines that may take several steps in one frame, as long as each step stays within a budget.
class FastCoroutines {
 public:
  /// A step that yields true in under `milliseconds` is followed by the next in the same frame.
  static void StartFastCoroutine(Component& host, Routine routine, int milliseconds);
  /// Whether the step that is running is still within its budget.
  static bool KeepGoing();

  static void Queue(Routine routine);
  static void Queue(std::function<void()> action);
  /// Works the queue for about `milliseconds`; true if items remain.
  static bool FastIterate(int milliseconds);
};

/// Works the queue of `FastCoroutines` every frame.
class FastCoroutineUpdater : public Component {
 public:
  void OnFrame() override { FastCoroutines::FastIterate(16); }
};

}  // namespace Isleforge
