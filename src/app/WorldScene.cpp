/*
 * Builds the world scene by making one WorldMaster and passing it to each setup step in turn,
 * which is how the steps share their parts.
 */
#include "app/Scenes.h"
#include "app/world/WorldSetup.h"

namespace Isleforge {

void BuildWorldScene(SceneObject& top) {
  WorldMaster& master = top.AddChild("World").Add<WorldMaster>();
  AddLook(master);
  AddGrid(master);
  AddTown(master);
  AddBuilder(master);
  AddShore(master);
  AddProps(master);
  AddSound(master);
  AddEffects(master);
  AddFlocks(master);
  AddHover(master);
  AddStorage(master);
  AddSharing(master);
  AddDeveloperAids(master);
}

}  // namespace Isleforge
