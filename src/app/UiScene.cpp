#include "app/Scenes.h"
#include "app/ui/UiSetup.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "ui/GameViewRect.h"
#include "ui/Theme.h"
#include "ui/UiScaler.h"
#include "ui/overlays/MenuMusic.h"

namespace Isleforge {
namespace {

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
  return {master, gameView, hud, side, menus, screen.AddChild("Front")};
}

void AddGameView(UiScene& scene) {
  Graphic& catcher = scene.gameView.object().Add<Graphic>();
  catcher.SetAlpha(0);
  catcher.raycastTarget = true;

  RectTransform& uncovered = scene.gameView.AddChild("Uncovered").SetPivot(Anchor::bottomLeft).Fill();
  scene.master.gameViewRect = &uncovered.object().Add<GameViewRect>();
  scene.master.gameViewRect->sliding = &uncovered;
}

}  // namespace

MenuMusic& AddMusic(UiScene& scene, const std::string& takes, bool loop) {
  SceneObject& object = scene.master.object().AddChild(takes);
  object.Add<AudioSource>().loop = loop;
  MenuMusic& music = object.Add<MenuMusic>();
  music.audioClips = AudioClip::LoadTakes(takes);
  return music;
}

void BuildUiScene(SceneObject& top) {
  UiScene scene = AddLayers(top);
  scene.master.newGameMusic = &AddMusic(scene, "music-new", false);
  scene.master.loadGameMusic = &AddMusic(scene, "music-load", false);
  AddGameView(scene);
  AddInput(scene);
  AddSoundFocus(scene);
}

}  // namespace Isleforge
