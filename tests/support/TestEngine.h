#pragma once

#include <optional>

#include "engine/core/FunctionRef.h"
#include "support/TestMachine.h"

namespace Isleforge {

/// A runtime with one empty, loaded scene and no game. Nothing is drawn until `runtime.drawing` is set.
class TestEngine {
  std::unique_ptr<TestMachine> ownMachine;

 public:
  /// On a machine of its own.
  explicit TestEngine(Graphics graphics = Graphics::Null, int2 screenSize = {1280, 720});
  explicit TestEngine(TestMachine& machine);

  void Frames(int count);
  /// Runs the frames of that much unscaled time.
  void Wait(double seconds);
  /// Runs frames until `reached` holds; throws if it never does.
  void RunUntil(FunctionRef<bool()> reached, int maxFrames = 20000);

  TestMachine& machine;
  ScriptedHost& host = machine.host;
  LogCapture& log = machine.log;
  Runtime runtime{machine.seams()};
  SceneObject& top = LoadEmptyScene();

 private:
  SceneObject& LoadEmptyScene();
};

}  // namespace Isleforge
