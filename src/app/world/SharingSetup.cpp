/*
 * Adds the two ways to take a town out of the program, as a picture and as a model. The screenshot
 * camera has separate cameras for town and sky, and the exporter has a list that pairs names with
 * materials.
 */
#include "app/world/WorldSetup.h"
#include "modules/look/MaterialMaster.h"
#include "modules/look/WorldView.h"
#include "persistence/export/ObjExporter.h"
#include "persistence/screenshots/ScreenshotCamera.h"

namespace Isleforge {
namespace {

ScreenshotCamera& AddScreenshotCamera(WorldMaster& master) {
  SceneObject& object = master.object().AddChild("Screenshot camera");
  ScreenshotCamera& camera = object.Add<ScreenshotCamera>();
  camera.master = &master;
  camera.cam = &object.AddChild("Town").Add<Camera>();
  // Switched off so that it does not draw over the player's view in ordinary frames.
  camera.cam->SetEnabled(false);
  DressWorldCamera(*camera.cam, master);
  camera.skyboxCam = &object.AddChild("Sky").Add<Camera>();
  DressSkyCamera(*camera.skyboxCam);
  return camera;
}

ObjExporter& AddObjExporter(WorldMaster& master) {
  const MaterialMaster& materials = *master.materialMaster;
  ObjExporter& exporter = master.object().AddChild("OBJ exporter").Add<ObjExporter>();
  exporter.master = &master;
  const auto addGroup = [&](std::string name, const Material* material) {
    // Each entry holds one material and may be used by both props and modules. Bunting has no
    // entry, in keeping with its mesh group in AddProps.
    exporter.materialsToExport.push_back(
        {.exportName = std::move(name), .canBeProp = true, .canBeModule = true, .materials = {material}});
  };
  addGroup("Houses", materials.houseMaterial);
  addGroup("Fences", materials.fenceMaterial);
  addGroup("Windows", materials.windowMaterial);
  addGroup("Props", materials.propMaterial);
  return exporter;
}

}  // namespace

void AddSharing(WorldMaster& master) {
  master.screenshotCamera = &AddScreenshotCamera(master);
  master.objExporter = &AddObjExporter(master);
}

}  // namespace Isleforge
