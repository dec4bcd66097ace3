/*
 * Registers each scene with the function that builds it, then loads only the boot scene. The
 * shared wrapper runs the post-processing after the build function, so that it sees the finished
 * tree.
 */
#include "app/Scenes.h"

#include "world/BootMaster.h"
#include "world/SceneProcessing.h"

namespace Isleforge {
namespace {

Scene& AddScene(Runtime& runtime, const char* name, void (*build)(SceneObject&)) {
  return runtime.AddScene(name, [build](SceneObject& top) {
    build(top);
    PostProcessScene(top, TargetPlatform::Linux);
  });
}

}  // namespace

void StartGame(Runtime& runtime) {
  Scene& boot = AddScene(runtime, "Boot", BuildBootScene);
  AddScene(runtime, BootMaster::mainSceneName, BuildWorldScene);
  AddScene(runtime, BootMaster::flatscreenUiSceneName, BuildUiScene);
  boot.Load();
}

}  // namespace Isleforge
