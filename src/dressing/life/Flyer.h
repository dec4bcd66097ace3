#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge::Life {

/// The motion that birds and butterflies share. They decide where to go only once a step, and are drawn in between on
/// a curve that joins the steps smoothly. Velocities are in units a step.
class Flyer : public Component {
 public:
  static constexpr float dt = 0.3f;

  bool stepIsDue() const;
  /// How far the current step has got, from 0 to 1.
  float progress() const;
  float3 PositionAt(float s) const;
  Quaternion RotationAt(float s) const { return Blend(rotation0, rotation1, s); }

  /// Carries on as before, until the step decides otherwise.
  void BeginStep();
  void RestAt(float3 point);

  Quaternion rotation0 = noRotation;  ///< At the start of the step.
  Quaternion rotation1 = noRotation;  ///< At its end.
  float3 posMid{0};                   ///< The middle control point of the step's curve.
  float3 velocityPrev{0};
  float3 velocityNext{0};
  float3 pos{0};    ///< Where it is drawn.
  double time = 0;  ///< When the step began.
};

}  // namespace Isleforge::Life
