#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "modules/kit/OrientedModule.h"
#include "utility/Xorshift.h"

namespace Isleforge::Props {

/// Where a prop is being placed.
struct PropModifierStruct {
  Square* square = nullptr;
  Qube* qube = nullptr;
  float4 ts{0};             ///< How much each of the square's corners counts at the prop.
  uint8_t cornerIndex = 0;  ///< The cell's corner that it stands on; 0 if it names none.
  OrientedModuleSides orientedModule;
  uint8_t cornerValue = 0;  ///< That corner's `VoxelType`; 0 if it names none.
};

/// For a component on a prop's node that wants to know when the node shows. Only the first on the object is told, so
/// give it a node without meshes of its own.
class IPropEnable {
 public:
  /// Once after each placement, just before `OnPropEnable`.
  virtual void OnFirstEnable(WorldMaster& master) = 0;
  virtual void OnPropEnable(WorldMaster& master) = 0;
  virtual void OnPropDisable(WorldMaster& master) = 0;

 protected:
  ~IPropEnable() = default;
};

/// For a component that fits its part of a prop to the place where it is put.
class IPropModifier {
 public:
  /// `random` is the cell's: one draw more or less changes all that is placed in the cell afterwards.
  virtual void Apply(WorldMaster&, Xorshift& /*random*/, const PropModifierStruct&) {}
  /// The prop goes back to its pool; `srcT` is the same part of its template.
  virtual void Reset(WorldMaster&, const SceneObject& /*srcT*/) {}

 protected:
  ~IPropModifier() = default;
};

/// What the generators of cells and wires are seeded from: a hash of the position's bits.
int32_t HashPosition(float3 position);

}  // namespace Isleforge::Props
