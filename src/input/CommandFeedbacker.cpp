/*
 * Pops a badge up at full strength when Feedback is called, then redraws it frame by frame until
 * it has faded and switches its own object off; the next Feedback switches it on again.
 */
#include "input/CommandFeedbacker.h"

#include "engine/core/Time.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

// Seconds after the feedback.
constexpr float fadeStart = 0.4f;
constexpr float fadeEnd = 1.1f;

}  // namespace

void CommandFeedbacker::Feedback() {
  lastFeedbackTime = Time::unscaledTime();
  scaleAmount = 1;
  object().SetActive(true);
  Show();
}

void CommandFeedbacker::OnFrame() {
  Show();
  scaleAmount *= WorldMaster::expTMid;
}

void CommandFeedbacker::Show() {
  const auto age = static_cast<float>(Time::unscaledTime() - lastFeedbackTime);
  const float strength = glm::smoothstep(0.f, 1.f, InverseLerp(fadeEnd, fadeStart, age));
  // At an age of 0.75 s strength is 0.5 and alpha 0.25.
  const float alpha = strength * strength;
  if (alpha < 0.01f) return object().SetActive(false);
  const float scale = 0.9f + 0.1f * scaleAmount + 0.1f * alpha;
  scaler->SetLocalScale({scale, scale, 1});
  canvasGroup->SetAlpha(alpha);
}

}  // namespace Isleforge::Ui
