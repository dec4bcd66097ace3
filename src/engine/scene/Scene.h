#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A named tree of objects and the code that makes it. Scenes are loaded side by side and stay until shutdown.
class Scene {
 public:
  /// Adds the scene's root objects to `top`. No hook runs until it returns, so components can be wired in any order.
  using Builder = std::function<void(SceneObject& top)>;

  const std::string& name() const { return tree->name; }
  bool loaded() const { return tree->activeSelf(); }
  /// The parent of the scene's root objects.
  SceneObject& top() const { return *tree; }

  void Load();
  /// Loads it at the start of a later frame; one scene is loaded a frame.
  void BeginLoad() { loadRequested = !loaded(); }

 private:
  friend class Runtime;

  std::unique_ptr<SceneObject> tree;
  Builder build;
  bool loadRequested = false;
};

}  // namespace Engine
