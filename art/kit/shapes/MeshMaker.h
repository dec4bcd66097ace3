#pragma once

#include "art/kit/shapes/Pen.h"
#include "modules/kit/ModuleLibrary.h"

namespace Isleforge::Kit {

/// Triangulates a sketch, in as many meshes as its vertices need. A tangent is the mean of the normals at its point.
std::vector<ModuleMesh> MakeMeshes(const Sketch& sketch);

}  // namespace Isleforge::Kit
