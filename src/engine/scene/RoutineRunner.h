#pragma once

#include <list>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Steps the routines that components have started, each at most once a frame.
class RoutineRunner {
 public:
  RoutineId Start(const Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  void Step();
  void Clear() { entries.clear(); }

 private:
  // A routine may stop itself, so stopping only marks it; `Step` frees it later.
  struct Entry {
    RoutineId id;
    const Component* owner;
    Routine routine;
    int lastFrame = 0;
    bool stopped = false;
  };

  static void Advance(Entry& entry);

  std::list<Entry> entries;
  RoutineId lastId = 0;
};

}  // namespace Engine
