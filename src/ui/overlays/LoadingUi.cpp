/*
 * Animates the logo while something loads. OnFrame runs a clock that takes a step six times a
 * second, and the state decides what a step does: light a letter, settle all of them, or leave.
 * Steps set only target colours, which the letters approach each frame. Stopping normally just
 * changes the state, so the animation plays to its end; StopLoadingNow skips the rest.
 */
#include "ui/overlays/LoadingUi.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "world/TimeManager.h"

namespace Isleforge::Ui {
namespace {

constexpr float stepsPerSecond = 6;
constexpr float colorSpeed = 8;
constexpr Color unlitColor{float3(LoadingUi::dark), 1};
constexpr Color settledColor{0.6f, 0.6f, 0.6f, 1};
constexpr float closingPan = 0.5f;

}  // namespace

void LoadingUi::StartLoading() {
  if (openState.targetBool()) return;
  openState.SetTarget(1);
  counter = 0;
  timer = 0;
  state = State::Loading;
  pitcher = 0;
  DarkenLetters();
}

void LoadingUi::StopLoading() {
  // A request that comes after the closing has begun is ignored, so it cannot restart it.
  if (state == State::Loading) state = State::LoadingDone;
}

void LoadingUi::StopLoadingNow() {
  state = State::ReallyGone;
  openState.SetTarget(0);
}

void LoadingUi::OnScenePostProcess(bool, TargetPlatform) {
  const SceneObject& logo = logoContainer->object();
  for (int i = 0; i < logo.childCount(); ++i) {
    minWidth += RectTransform::Of(logo.child(i)).sizeDelta().x;
    // The outer children count towards the width but are not lit.
    if (i > 0 && i < logo.childCount() - 1) letters.push_back({logo.child(i).Get<Graphic>(), unlitColor});
  }
  DarkenLetters();
  // The first step waits until the timer has climbed from -1 past 1, a third of a second.
  timer = -1;
  rectTransform().onResized.Add([this] { FitLogo(); });
  FitLogo();
}

void LoadingUi::OnSetup(UiMaster& master) {
  openState.Subscribe(*object().Get<CanvasGroup>());
  UiMaster::AddState(openState);
  master.AddMenuStateState(openState, MenuState::Loading);
  UiMaster::SubscribeToSafeArea(rectTransform());
}

void LoadingUi::OnFrame() {
  const float dt = Time::unscaledDeltaTime();
  timer += stepsPerSecond * dt;
  if (timer > 1) {
    timer -= 1;
    Step();
  }
  // The share of the old colour that is kept, whatever the frame rate: after an eighth of a second
  // about 0.37 of the difference is left.
  const float remaining = std::exp(-colorSpeed * dt);
  for (const Letter& letter : letters) {
    letter.image->SetColor(Lerp(letter.targetColor, letter.image->color(), remaining));
  }
}

void LoadingUi::DarkenLetters() {
  for (Letter& letter : letters) letter.image->SetColor(letter.targetColor = unlitColor);
}

void LoadingUi::Step() {
  switch (state) {
    case State::Loading:
    case State::LoadingDone: LightNextLetter(); break;
    case State::Done: Settle(); break;
    case State::Gone: Leave(); break;
    case State::ReallyGone: break;
  }
  ++counter;
}

void LoadingUi::LightNextLetter() {
  const int count = static_cast<int>(letters.size());
  const int index = counter % count;
  Relight(letters[index].targetColor);
  // The tone pans from -1 at the first letter to 1 at the last, which is why there must be at
  // least two.
  PlayTone(TimeManager::slowmoScale(), static_cast<float>(index) / (count - 1) * 2 - 1);
  // The first loading shows two whole passes: with 10 letters it ends no earlier than the step at
  // counter 20. Later ones may end at any letter.
  if (state == State::LoadingDone && (!first || counter >= 2 * count)) state = State::Done;
}

/// The first pass lights one channel, the second one of its neighbours, and later ones switch channels at random.
void LoadingUi::Relight(Color& color) {
  const int pass = counter / static_cast<int>(letters.size());
  if (pass == 0) {
    ++pitcher;
    color[Random::Range(0, 3)] = lit;
  } else if (pass == 1) {
    ++pitcher;
    // One channel is lit after the first pass; adding 1 or 2 and wrapping at 3 always lands on
    // another.
    const int litChannel = color.r == lit ? 0 : color.g == lit ? 1 : 2;
    color[(litChannel + (Random::Value() < 0.5f ? 1 : 2)) % 3] = lit;
  } else {
    float& channel = color[Random::Range(0, 3)];
    // Keeps the tone in bounds: it falls only from above 2 and rises only from 25 or below, so
    // this branch neither takes it under 0 nor raises it past 28. A dark channel above 25 stays
    // dark and still lowers it.
    const bool darken = pitcher > (channel == lit ? 2 : 25);
    channel = darken ? dark : lit;
    pitcher += darken ? -3 : 3;
  }
}

void LoadingUi::Settle() {
  audioSource->pan = closingPan;
  audioSource->Play();
  for (Letter& letter : letters) letter.targetColor = settledColor;
  const float pauseSeconds = std::exchange(first, false) ? 2 : 1;
  // Puts the timer back by 12 steps the first time and 6 later, so the settled logo stands for
  // about two seconds or one.
  timer -= pauseSeconds * stepsPerSecond;
  state = State::Gone;
}

void LoadingUi::Leave() {
  // The last tone leaps but stays in range: 10 goes up to 18, 11 down to 3.
  pitcher += pitcher <= 10 ? 8 : -8;
  PlayTone(1, closingPan);
  StopLoadingNow();
}

void LoadingUi::PlayTone(float pitchScale, float pan) {
  // Higher tones are quieter: at 21 the volume is 0.8 and the pitch 1.35 before scaling. The
  // second source keeps its own volume.
  audioSource->volume = 1 - 0.01f * (pitcher - 1);
  for (AudioSource* source : {audioSource, audioJuiceSource}) {
    source->pitch = (0.3f + 0.05f * pitcher) * pitchScale;
    source->pan = pan;
    source->Play();
  }
}

void LoadingUi::FitLogo() {
  const float width = rectTransform().size().x;
  // Too narrow a screen shrinks the logo: 400 for a logo of 800 gives a scale of 0.5 on a
  // container still 800 wide.
  const float scale = std::min(1.f, width / minWidth);
  logoContainer->SetWidth(std::max(width, minWidth));
  logoContainer->object().SetLocalScale({scale, scale, 1});
}

}  // namespace Isleforge::Ui
