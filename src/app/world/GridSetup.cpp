/*
 * Hangs the grid generator below the hub, with a child to hold its bits and the custom patches
 * loaded from file.
 */
#include "app/world/WorldSetup.h"
#include "world/grid/GridGenerator.h"

namespace Isleforge {

void AddGrid(WorldMaster& master) {
  GridGenerator& grid = master.object().AddChild("Grid").Add<GridGenerator>();
  grid.master = &master;
  grid.bitContainer = &grid.object().AddChild("Bits");
  grid.customGridLibrary = CustomGridLibrary::Load("grid/patches.jsonc");
  master.grid = &grid;
}

}  // namespace Isleforge
