/*
 * Adds the save system with its two holders for entries, the camera for its thumbnails, and the
 * default town read from a file. The camera is dressed from the hub, so the look has to be set up
 * first.
 */
#include "app/world/WorldSetup.h"
#include "engine/render/Camera.h"
#include "modules/look/WorldView.h"
#include "persistence/SaveCamera.h"
#include "persistence/SaveDataScripableObject.h"
#include "persistence/SaveSystem.h"

namespace Isleforge {
namespace {

SaveSystem& AddSaveSystem(WorldMaster& master) {
  SceneObject& object = master.object().AddChild("Save system");
  SaveSystem& saveSystem = object.Add<SaveSystem>();
  saveSystem.worldMaster = &master;
  // Spare entries and listed ones have separate parents, so an entry can change its state by
  // moving between them.
  saveSystem.metaSavePool = &object.AddChild("Spare entries");
  saveSystem.metaSaveContainer = &object.AddChild("Save list");
  return saveSystem;
}

SaveCamera& AddSaveCamera(WorldMaster& master) {
  SceneObject& object = master.object().AddChild("Save camera");
  SaveCamera& saveCamera = object.Add<SaveCamera>();
  saveCamera.master = &master;
  saveCamera.cam = &object.Add<Camera>();
  // Switched off so that it stays out of the normal frame; the save camera decides when it draws.
  saveCamera.cam->SetEnabled(false);
  DressWorldCamera(*saveCamera.cam, master);
  return saveCamera;
}

}  // namespace

void AddStorage(WorldMaster& master) {
  master.saveSystem = &AddSaveSystem(master);
  master.saveCamera = &AddSaveCamera(master);
  master.defaultSaveData = &master.object().AddChild("Default town").Add<SaveDataScripableObject>("default-town.json");
}

}  // namespace Isleforge
