/*
 * Creates the input managers, the clickers, the cameras and the gamepad's HUD parts, and links
 * them to the scene's UiMaster. The clickers live on the game view and share one audio source for
 * the press sound, while the managers sit on an object of their own below the master. AddSaveMenu
 * uses master.inputModeManager, so AddInput has to run before it.
 */
#include "app/ui/UiSetup.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "input/ActionInputManager.h"
#include "input/GroundClicker.h"
#include "input/InputModeManager.h"
#include "input/MasterClicker.h"
#include "input/OrbitalCamera.h"
#include "input/Toucher.h"
#include "modules/look/WorldView.h"

namespace Isleforge {
namespace {

constexpr float nearClipPlane = 1;

void AddCamera(UiMaster& master) {
  // Beside the canvas, whose space is the screen.
  SceneObject& object = master.object().parent()->AddChild("Camera");
  object.Add<AudioListener>();
  // The orbit component hangs below the master, apart from the camera object it steers through its
  // cam and skyBoxCam pointers.
  OrbitalCamera& orbit = master.object().AddChild("Orbit").Add<OrbitalCamera>();
  orbit.master = &master;
  orbit.cam = &object.Add<Camera>();
  orbit.cam->nearClipPlane = nearClipPlane;
  orbit.skyBoxCam = &object.AddChild("Sky Camera").Add<Camera>();
  DressSkyCamera(*orbit.skyBoxCam);
  master.orbitalCamera = &orbit;
}

// Works for any component with master and pressSource fields; both have to point at objects that
// live as long as the clicker.
template <class FrontEnd>
FrontEnd& AddClicker(UiScene& scene, AudioSource& pressSource) {
  FrontEnd& clicker = scene.gameView.object().Add<FrontEnd>();
  clicker.master = &scene.master;
  clicker.pressSource = &pressSource;
  return clicker;
}

}  // namespace

void AddInput(UiScene& scene) {
  UiMaster& master = scene.master;
  SceneObject& object = master.object().AddChild("Input");
  master.inputModeManager = &object.Add<InputModeManager>();
  master.actionInputManager = &object.Add<ActionInputManager>();
  master.actionInputManager->master = &master;

  AudioSource& pressSource = object.Add<AudioSource>();
  pressSource.clip = AudioClip::Load("press");
  master.masterClicker = &AddClicker<MasterClicker>(scene, pressSource);
  AddClicker<GroundClicker>(scene, pressSource);
  object.Add<Toucher>();

  AddCamera(master);
  AddGamepadCursor(scene);
  AddCommandBadges(scene);
}

}  // namespace Isleforge
