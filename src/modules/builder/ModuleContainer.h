#pragma once

#include <vector>

#include "graph/ChildrenOf.h"
#include "graph/Qube.h"
#include "modules/meshes/BigMeshPart.h"

namespace Isleforge::Modules {

/// One placed module or decoration. It is a child of its cell, remembers its share of the merged meshes so that this
/// can be taken out again, and is the parent of its props.
class ModuleContainer : public Component {
 public:
  OrientedModule orientedModule = OrientedModule::empty;
  ByteQube cornerValues;  ///< The cell's, when the meshes took their colours from them.
  bool hasProps = false;
  std::vector<BigMeshPart> bigMeshParts;  ///< Emptied parts stay, for the container's next module.
};

/// Entry i shows entry i of the cell's `possibleModules`: first the module, then its decorations.
inline ChildrenOf<ModuleContainer> ContainersOf(const Qube& qube) { return ChildrenOf<ModuleContainer>(qube.object()); }

}  // namespace Isleforge::Modules
