#pragma once

#include "dressing/props/PropInterfaces.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshFilter;
}

// The small components that make each placed prop a little its own.
namespace Isleforge::Props {

/// Has its part's mesh painted in the colour of the corner that the prop stands on.
class PropColoredMesh : public Component {};

/// Marks a part as an outline.
class PropMeshOutline : public Component {};

/// A modifier that moves its part, and so must put it back where the template has it.
class PropPoseModifier : public Component, public IPropModifier {
 public:
  void Reset(WorldMaster& master, const SceneObject& srcT) override;
};

/// Scales, turns and shifts its part at random.
class PropTransformer : public PropPoseModifier {
 public:
  void Apply(WorldMaster& master, Xorshift& random, const PropModifierStruct& site) override;

  bool fitInSquare = false;    ///< The part is bent onto the cell by itself, and not carried by the prop's root.
  float scaleVariance = 0;     ///< In doublings, either way.
  float rotationVariance = 0;  ///< Degrees about the vertical, either way.
  float3 posVariance{0};       ///< Along its own axes, either way.
};

/// Scales its part with the cell's diagonal, so that it suits a roof of any number of sides.
class PropNgonScaler : public PropPoseModifier {
 public:
  void Apply(WorldMaster& master, Xorshift& random, const PropModifierStruct& site) override;
};

/// Makes every vane in town show the same wind.
class WindVane : public Component, public IPropModifier {
 public:
  void Apply(WorldMaster& master, Xorshift& random, const PropModifierStruct& site) override;

  SceneObject* compass = nullptr;
  SceneObject* rotator = nullptr;
};

/// Spins about the vertical, and stirs the water if it is low enough. Its object belongs on the no-shadows layer, which
/// keeps it out of the merged meshes.
class PropPropeller : public Component, public IPropModifier {
 public:
  void Apply(WorldMaster& master, Xorshift& random, const PropModifierStruct& site) override;
  void OnFrame() override;

  bool forward = true;
  SceneObject* waterSplashEffect = nullptr;  ///< May be null.
};

/// A mesh that sorts by its world x.
class ShiftingMesh : public Component {
 public:
  int CompareTo(float3 position) const;
  int CompareTo(const ShiftingMesh& other) const;

  MeshFilter* targetMeshFilter = nullptr;
};

}  // namespace Isleforge::Props
