#include "app/ui/UiSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Layout.h"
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

void AddLetter(RectTransform& logo, char letter) {
  Text& text = logo.AddChild({letter}).Pin(Anchor::center, {64, 90}).object().Add<Text>();
  text.SetStyle({.size = 64, .alignment = Anchor::center});
  text.SetText({&letter, 1});
}

}  // namespace

Dim& AddDim(RectTransform& screen) {
  SceneObject& object = screen.AddChild("Dim").object();
  object.Add<CanvasGroup>();
  Graphic& cover = object.Add<Graphic>();
  cover.SetColor(Theme::night);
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
  loading.audioSource = AddTone(page.object(), "loading-tone");
  loading.audioJuiceSource = AddTone(page.object(), "loading-juice");

  RectTransform& logo = page.AddChild("Logo").Pin(Anchor::center, {0, 120});
  StackLayout& row = logo.object().Add<StackLayout>();
  row.direction = StackLayout::Direction::Right;
  row.alignment = 0.5f;
  logo.AddChild("Margin").Pin(Anchor::center, {32, 0});
  for (const char letter : std::string_view("Quaysmith")) AddLetter(logo, letter);
  logo.AddChild("Margin").Pin(Anchor::center, {32, 0});
  loading.logoContainer = &logo;
  return loading;
}

}  // namespace Isleforge
