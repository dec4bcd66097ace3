#pragma once

#include <array>
#include <exception>
#include <list>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/UpdateList.h"

namespace Engine {

class Clock;
class FileSystem;
class Host;
class RenderDevice;

/// All that a game knows of the machine. Each must outlive the runtime.
struct Seams {
  Clock& clock;
  Host& host;
  RenderDevice& device;
  FileSystem& files;
};

/// The points of a frame at which the engine's services work, in order.
enum class Phase {
  Input,    ///< The host has been polled.
  Pointer,  ///< Pointer events go out. Then come every `OnFirstFrame`, every `OnFrame` and the routines.
  Animate,  ///< Then comes every `OnLateFrame`.
  Layout,
  Draw,  ///< Also in frames that are not shown: see `Runtime::drawing`.
  End,
  Count
};

/// One running game: its scenes, its services and its frame loop. Only one exists at a time.
class Runtime {
 public:
  explicit Runtime(const Seams& seams);
  /// Raises `onQuit`, retires every component, frees everything and resets every static.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// For the static services that have no component to ask. Everything else uses `Component::runtime`.
  static Runtime& current();

  /// Runs one frame. What a hook, a routine or a phase throws is logged, and the frame goes on.
  /// Only a scene that cannot be built throws from here.
  void Step();

  /// The loop that calls `Step` ends after this frame.
  void Quit() { quitting = true; }
  bool quitRequested() const { return quitting; }

  Scene& AddScene(std::string name, Scene::Builder build);
  Scene* FindScene(std::string_view name);

  /// The one instance of an engine service (renderer, physics, audio, ...), made from `Runtime&` on first use.
  /// Services outlive all components, and end in the reverse order of their making.
  template <class T>
  T& Service() {
    static const size_t slot = serviceTypeCount++;
    if (slot >= serviceSlots.size() || !serviceSlots[slot]) AddService(slot, std::make_shared<T>(*this));
    return *static_cast<T*>(serviceSlots[slot]);
  }

  Event<>& On(Phase phase) { return phases[static_cast<size_t>(phase)]; }

  /// Runs `work`, and logs what it throws.
  template <class Work>
  static void Guard(Work&& work) {
    try {
      work();
    } catch (const std::exception& failure) {
      Report(failure);
    }
  }

  Clock& clock;
  Host& host;
  RenderDevice& device;
  FileSystem& files;

  /// While false nothing is drawn to the screen, which spares tests the frames that they do not look at.
  bool drawing = true;

  Event<bool> onFocusChanged;
  /// The last chance to work, on every way out: all components are live and the renderer is still there.
  Event<> onQuit;

 private:
  friend class Component;
  friend class SceneObject;

  static void Report(const std::exception& failure);
  void AddService(size_t slot, std::shared_ptr<void> service);
  void PollHost();
  void LoadNextScene();
  void RunPhase(Phase phase);
  void RunFirstFrames();
  void RunFrameHook(int list, void (Component::*hook)());
  void FreeDestroyed();

  static inline size_t serviceTypeCount = 0;

  std::array<Event<>, static_cast<size_t>(Phase::Count)> phases;
  std::vector<std::shared_ptr<void>> services;
  std::vector<void*> serviceSlots;
  std::list<Scene> scenes;
  std::array<UpdateList, 3> updateLists{UpdateList(0), UpdateList(1), UpdateList(2)};
  RoutineRunner routines;
  std::vector<Component*> pendingRefresh;
  std::vector<std::unique_ptr<SceneObject>> destroyedObjects;
  std::vector<std::unique_ptr<Component>> destroyedComponents;
  bool focused = true;
  bool quitting = false;
};

}  // namespace Engine
