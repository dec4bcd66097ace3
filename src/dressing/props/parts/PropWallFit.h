#pragma once

#include "dressing/props/PropInterfaces.h"
#include "engine/scene/Component.h"

namespace Isleforge::Props {

/// For the root of a prop in the middle of a block's wall, where the grid folds the wall. In a slight hollow the prop
/// steps forward, so that its sides are not buried; from a sharp fold it moves on to the flat half in its own cell.
/// Where the wall is short it grows narrower.
class PropWallFit : public Component, public IPropModifier {
 public:
  void Apply(WorldMaster& master, Xorshift& random, const PropModifierStruct& site) override;
};

}  // namespace Isleforge::Props
