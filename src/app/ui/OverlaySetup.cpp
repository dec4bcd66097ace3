/*
 * Builds two full-screen layers on a given parent, a dimming cover and the loading page, and
 * returns the component of each for the caller to keep.
 */
#include "app/ui/UiSetup.h"
#include "app/ui/common/Logo.h"
#include "engine/audio/AudioSource.h"
#include "ui/Theme.h"
#include "ui/overlays/Dim.h"
#include "ui/overlays/LoadingUi.h"

namespace Isleforge {
namespace {

AudioSource* AddTone(SceneObject& object, std::string_view clip) {
  AudioSource& source = object.Add<AudioSource>();
  source.clip = AudioClip::Load(clip);
  return &source;
}

}  // namespace

Dim& AddDim(RectTransform& screen) {
  SceneObject& object = screen.AddChild("Dim").object();
  object.Add<CanvasGroup>();
  Graphic& cover = object.Add<Graphic>();
  cover.SetColor(Theme::night);
  // Makes the cover itself a target for the pointer, so it can catch presses meant for what lies
  // beneath.
  cover.raycastTarget = true;

  Dim& dim = object.Add<Dim>();
  dim.dimColor = Theme::haze;
  dim.darkColor = Theme::night;
  return dim;
}

LoadingUi& AddLoadingScreen(RectTransform& screen) {
  RectTransform& page = screen.AddChild("Loading");
  page.object().Add<CanvasGroup>();
  LoadingUi& loading = page.object().Add<LoadingUi>();
  // Each clip has its own source, so one can be started or stopped without touching the other.
  loading.audioSource = AddTone(page.object(), "loading-tone");
  loading.audioJuiceSource = AddTone(page.object(), "loading-juice");
  loading.logoContainer = &AddLoadingLogo(page);
  return loading;
}

}  // namespace Isleforge
