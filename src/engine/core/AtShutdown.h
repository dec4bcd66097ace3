#pragma once

namespace Engine {

/// Puts statics back to their first values whenever a runtime ends, so that games can follow one another in one
/// process. Define one in the source file that owns the statics:
///
///     const AtShutdown resetStatics([] { UiMaster::instance = nullptr; });
class AtShutdown {
 public:
  explicit AtShutdown(void (*reset)()) : reset(reset), next(first) { first = this; }

  static void RunAll() {
    for (const AtShutdown* entry = first; entry; entry = entry->next) entry->reset();
  }

 private:
  static constinit inline const AtShutdown* first = nullptr;
  void (*reset)();
  const AtShutdown* next;
};

}  // namespace Engine
