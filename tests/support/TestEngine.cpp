/*
 * Steps a runtime on a test machine, by count, by time or until a condition holds.
 */
#include "support/TestEngine.h"

#include <stdexcept>

#include "engine/core/Time.h"

namespace Isleforge {

TestEngine::TestEngine(Graphics graphics, int2 screenSize)
    : ownMachine(std::make_unique<TestMachine>(graphics, screenSize)), machine(*ownMachine) {}

TestEngine::TestEngine(TestMachine& machine) : machine(machine) {}

// `top` is initialized from here, so `runtime` must stay declared before it.
SceneObject& TestEngine::LoadEmptyScene() {
  runtime.drawing = false;
  Scene& scene = runtime.AddScene("Test", [](SceneObject&) {});
  scene.Load();
  return scene.top();
}

void TestEngine::Frames(int count) {
  for (int i = 0; i < count; ++i) runtime.Step();
}

void TestEngine::Wait(double seconds) {
  const double end = Time::unscaledTime() + seconds;
  while (Time::unscaledTime() < end) runtime.Step();
}

void TestEngine::RunUntil(FunctionRef<bool()> reached, int maxFrames) {
  // The condition is asked before the first frame, so one that already holds costs none.
  for (int frame = 0; !reached(); ++frame) {
    if (frame == maxFrames) {
      throw std::runtime_error("Waited in vain. Last error: " + (log.errors.empty() ? "none" : log.errors.back()));
    }
    runtime.Step();
  }
}

}  // namespace Isleforge
