/*
 * Turns a held stick into single steps: the first comes at once, the later ones whenever an
 * accumulator passes 1, at a rate that rises with the count of steps. Once both axes are inside
 * the dead zone everything is reset, so the next push starts anew.
 */
#include "input/GamepadStepper.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputMapping.h"
#include "engine/scene/Runtime.h"

namespace Isleforge::Ui {
namespace {

constexpr float deadZone = 0.2f;
/// The lock on one axis ends when the other reaches this share of it.
constexpr float releaseShare = 0.8f;
constexpr float pixelsPerStep = 20;

// With a full push the second step comes after 0.5 s, the next two after a third of a second each,
// and the rest every sixth.
float StepsPerSecond(int count) { return count < 2 ? 2 : count < 4 ? 3 : 6; }

}  // namespace

void GamepadStepper::StopMoving() {
  mode = Mode::none;
  count = 0;
  step = int2(0);
  accumulator = float2(0);
}

void GamepadStepper::OnFrame() {
  const InputPlayer& player = runtime().Service<InputMapping>().player();
  const float2 stick = player.GetAxis2D("UiHorizontal", "UiVertical") * float2(1, -1);
  if (std::max(std::abs(stick.x), std::abs(stick.y)) < deadZone) {
    StopMoving();
  } else {
    mode == Mode::none ? Begin(stick) : Continue(stick);
  }
  if (step != int2(0)) {
    ++count;
    LogStep();
  }
  object().SetLocalPosition({accumulator * pixelsPerStep, 0});
}

void GamepadStepper::Begin(float2 stick) {
  const int axis = std::abs(stick.x) > std::abs(stick.y) ? 0 : 1;
  mode = axis == 0 ? Mode::horizontal : Mode::vertical;
  step[axis] = stick[axis] < 0 ? -1 : 1;
}

void GamepadStepper::Continue(float2 stick) {
  if (mode != Mode::free) {
    const int locked = mode == Mode::horizontal ? 0 : 1;
    // A stick at (0.9, 0.5) stays on its axis, as 0.5 is under 0.72; at (0.9, 0.75) both axes
    // step, until the stick is let go.
    if (std::abs(stick[1 - locked]) > releaseShare * std::abs(stick[locked])) {
      mode = Mode::free;
    } else {
      stick[1 - locked] = 0;
    }
  }
  accumulator += stick * StepsPerSecond(count) * Time::unscaledDeltaTime();
  for (int axis = 0; axis < 2; ++axis) step[axis] = (accumulator[axis] > 1) - (accumulator[axis] < -1);
  // Keeps the remainder for the next step.
  accumulator -= float2(step);
}

void GamepadStepper::LogStep() const {
  if (step.x != 0) Log::Info("{}", step.x < 0 ? "stepLeft" : "stepRight");
  if (step.y != 0) Log::Info("{}", step.y > 0 ? "stepUp" : "stepDown");
  Log::Info("({}, {})", step.x, step.y);
}

}  // namespace Isleforge::Ui
