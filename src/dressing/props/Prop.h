#pragma once

#include <functional>
#include <vector>

#include "dressing/props/PropInterfaces.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshFilter;
}

namespace Isleforge::Props {

class PropNode;
class PropWireAnchor;

/// The root of a prop template or of an instance of one: a window, a lamp, a tree. The root also carries a `PropNode`.
/// A prop faces along its x axis and should be symmetric in z, which mirrored modules turn round.
class Prop : public Component {
 public:
  /// Adds the components and children of one copy to a root that already has its `Prop`.
  using Builder = std::function<void(SceneObject& root)>;

  /// One object of the prop, with its components found once, since props are placed by the thousand.
  struct Part {
    SceneObject* object = nullptr;
    PropNode* node = nullptr;
    PropWireAnchor* anchor = nullptr;
    MeshFilter* coloredMesh = nullptr;
    bool fitInSquare = false;
    int firstChild = 0;
    int childCount = 0;
    std::vector<IPropModifier*> modifiers;  ///< From the object's last component to its first.
  };

  /// Fills `parts`, once the objects are built.
  void FindParts();
  /// Throws `std::invalid_argument`, naming the fault, unless this is a template that can be placed.
  void Validate() const;

  PropNode& rootNode() const { return *parts.front().node; }

  Prop* srcProp = nullptr;      ///< An instance's template.
  uint8_t voxelTypeMask = 255;  ///< Bit (value & 3) admits a corner's value.
  std::vector<Part> parts;      ///< Breadth first.
  Builder build;                ///< Of a template.
};

}  // namespace Isleforge::Props
