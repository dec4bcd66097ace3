/*
 * Builds the UI scene: the services, the canvas with its layers, the menu music, the game view,
 * and then each panel in turn. AddLayers returns a UiScene that names the layers and the master,
 * and the later steps hang their parts on it. That struct is local to the build, so a callback
 * kept for later must capture what its members refer to, not the struct.
 */
#include "app/Scenes.h"
#include "app/ui/UiSetup.h"
#include "app/ui/common/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/canvas/text/Font.h"
#include "engine/input/InputMapping.h"
#include "engine/scene/Runtime.h"
#include "ui/GameViewRect.h"
#include "ui/UiScaler.h"
#include "ui/overlays/MenuMusic.h"
#include "ui/widgets/ButtonAudio.h"

namespace Isleforge {
namespace {

/// A damaged asset ends the game with its message only while a scene is being built. Later it would leave the UI half
/// set up.
void LoadServices(Runtime& runtime) {
  runtime.Service<InputMapping>();
  for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) runtime.Service<Fonts>().Get(weight);
}

// The order of creation matters here. The two markers are made between the layers: Side, Dim
// Marker, Menus, Loading Marker, Front. The master keeps them as the places among the siblings for
// the dim and the loading screen.
UiScene AddLayers(SceneObject& top) {
  SceneObject& root = top.AddChild("Ui");
  Canvas& canvas = root.Add<Canvas>();
  canvas.SetScaleFactor(UiScaler::GetScale());
  root.Add<UiScaler>();
  UiMaster& master = root.Add<UiMaster>();
  master.eventSystem = &root.Add<EventSystem>();
  master.messageColorInfo = Theme::ink;
  master.messageColorWarning = Theme::warning;

  RectTransform& screen = canvas.rectTransform();
  RectTransform& gameView = screen.AddChild("Game View");
  RectTransform& hud = screen.AddChild("Hud");
  RectTransform& side = screen.AddChild("Side");
  master.dimSibling = &root.AddChild("Dim Marker");
  RectTransform& menus = screen.AddChild("Menus");
  master.loadingUiSibling = &root.AddChild("Loading Marker");
  // The braces are evaluated from left to right, and Front is made only here, after the loading
  // marker.
  return {master, gameView, hud, side, menus, screen.AddChild("Front")};
}

void AddGameView(UiScene& scene) {
  MakeCatcher(scene.gameView);
  RectTransform& uncovered = scene.gameView.AddChild("Uncovered").SetPivot(Anchor::bottomLeft).Fill();
  scene.master.gameViewRect = &uncovered.object().Add<GameViewRect>();
  // The component slides the same rectangle that it sits on.
  scene.master.gameViewRect->sliding = &uncovered;
}

void AddButtonSounds(SceneObject& root) {
  using Type = ButtonAudio::SoundType;
  root.Add<ButtonAudio_Clip>(Type::click, AudioClip::Load("ui-click"));
  root.Add<ButtonAudio_Clip>(Type::buttonDown, AudioClip::Load("ui-down"));
  root.Add<ButtonAudio_Clip>(Type::gamepadSelected, AudioClip::Load("ui-select"));
  root.Add<ButtonAudio_Clip>(Type::disabled, AudioClip::Load("ui-disabled"));
  root.Add<ButtonAudio_Pitch>().soundType = Type::click;
}

}  // namespace

MenuMusic& AddMusic(UiScene& scene, const std::string& takes, bool loop) {
  SceneObject& object = scene.master.object().AddChild(takes);
  object.Add<AudioSource>().loop = loop;
  MenuMusic& music = object.Add<MenuMusic>();
  // `takes` serves both as the name of the object and as the name under which the clips are looked
  // up.
  music.audioClips = AudioClip::LoadTakes(takes);
  return music;
}

void BuildUiScene(SceneObject& top) {
  LoadServices(top.runtime());
  UiScene scene = AddLayers(top);
  scene.master.newGameMusic = &AddMusic(scene, "music-new", false);
  scene.master.loadGameMusic = &AddMusic(scene, "music-load", false);
  AddGameView(scene);
  AddButtonSounds(scene.master.object());
  AddInput(scene);
  AddSideMenu(scene);
  AddSaveMenu(scene);
  AddSharingPanels(scene);
  AddSettings(scene);
  AddHud(scene);
  AddKeyboardScreen(scene);
  // This dereferences `scene.controlSettings`, so it must stay after the step that sets it.
  AddBindingScreen(scene);
  AddLegend(scene);
  AddCredits(scene);
  AddSoundFocus(scene);
}

}  // namespace Isleforge
