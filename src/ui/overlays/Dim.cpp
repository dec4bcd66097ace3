/*
 * Drives the overlay through three animated values: how far it covers, how dark its colour is, and
 * how strong the haze is. SetState only sets their targets and speed; the listeners added in
 * OnSetup turn the values into colour, shader input, time scale and the camera's on and off.
 */
#include "ui/overlays/Dim.h"

#include "engine/canvas/Graphic.h"
#include "engine/render/Camera.h"
#include "input/OrbitalCamera.h"
#include "world/ShaderIds.h"
#include "world/TimeManager.h"

namespace Isleforge::Ui {
namespace {

constexpr float clearingSpeed = 8;
constexpr float coveringSpeed = 16;
constexpr float dimmedTimeScale = 0.2f;
constexpr float darkEnoughToLoad = 0.9f;
constexpr float darkEnoughNotToDraw = 0.95f;

}  // namespace

void Dim::SetState(State state) {
  alphaState.speed = state == State::Clear ? clearingSpeed : coveringSpeed;
  alphaState.SetTargetBool(state != State::Clear);
  switch (state) {
    case State::Clear:
      blurState.SetTarget(0);
      // Coming out of the dark, the haze is dropped while still hidden, so the town does not
      // reappear blurred and slowed.
      if (alphaState.currentBool() && dimOrDark.currentBool()) blurState.Snap();
      break;
    case State::Dim:
      dimOrDark.SetTarget(0);
      blurState.SetTarget(1);
      break;
    // The haze keeps its target here, so going from dim to dark leaves the game slowed.
    case State::Dark: dimOrDark.SetTarget(1); break;
  }
  // Nothing is visible yet, so the colour can jump and the overlay fades in with the right one.
  if (alphaState.current() == 0) dimOrDark.Snap();
}

// The colour plays no part: from a clear screen it is dark at once, while the town is still in plain sight.
bool Dim::awaitingDarkDim() const {
  return alphaState.targetBool() && dimOrDark.targetBool() && alphaState.current() < darkEnoughToLoad;
}

void Dim::HideUnder(CanvasGroup& group) {
  alphaState.Subscribe([&group](float cover) {
    group.object().SetActive(cover < 1);
    group.SetAlpha(1 - cover);
  });
  alphaState.SubscribeToTarget([&group](float cover) { group.SetBlocksRaycasts(cover < 1); });
}

void Dim::OnSetup(UiMaster& master) {
  alphaState.Subscribe(*object().Get<CanvasGroup>());
  blurState.Subscribe([](float blur) {
    ShaderGlobals().SetVector(ShaderIds::dim, {blur, 1 - blur, 0, 0});
    // At half blur the game runs at 0.6 of its speed, at full blur at 0.2.
    TimeManager::SetDimScale(Lerp(1.f, dimmedTimeScale, blur));
  });
  Graphic& cover = *object().GetInChildren<Graphic>(Inactive::Include);
  dimOrDark.Subscribe([this, &cover](float darkness) { cover.SetColor(Lerp(dimColor, darkColor, darkness)); });

  const auto switchCamera = [this, &master](float) {
    // The lesser of the two counts: a full cover that is only dim still shows the town, and so
    // does a dark one that has barely faded in. Either value can cross the limit last, so both are
    // listened to.
    const bool hidden = std::min(dimOrDark.current(), alphaState.current()) > darkEnoughNotToDraw;
    master.orbitalCamera->SetEnabled(!hidden);
    master.orbitalCamera->cam->SetEnabled(!hidden);
  };
  dimOrDark.Subscribe(switchCamera);
  alphaState.Subscribe(switchCamera);
  for (UpdateState* state : {&dimOrDark, &alphaState, &blurState}) UiMaster::AddState(*state);
}

}  // namespace Isleforge::Ui
