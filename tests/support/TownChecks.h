#pragma once

#include <string>
#include <vector>

#include "world/Isleforge.h"

// What must hold of any town. Each check returns a line for everything that it finds wrong.
namespace Isleforge {

using Problems = std::vector<std::string>;

/// Every check below that suits a town at rest, whatever it holds. Add a new system's checks to it.
Problems CheckTownAtRest(const WorldMaster& world);

/// Every cell that is not buried has a module, and it and its decorations fit their neighbours' on every face.
Problems CheckFacesMatch(const WorldMaster& world);
/// Every cell shows just its module and its decorations, in the colours that its corners have now.
Problems CheckCellsShowTheirModules(const WorldMaster& world);
/// Every vertex and triangle of the cells' merged meshes is free or held by one container, and has been uploaded.
Problems CheckMergedMeshes(const WorldMaster& world);

/// For a town at rest that has lost its last block: everything is back in its pool, and nothing is left to draw.
Problems CheckTownIsGone(const WorldMaster& world);

/// A line for each cell, in a fixed order, with its module and decorations.
std::vector<std::string> DescribeModules(const WorldMaster& world);

}  // namespace Isleforge
