/*
 * Adjusts parts of a placed prop and turns propellers while the scene runs. The random and
 * diagonal modifiers build on the part's current pose, so Reset has to copy the template's pose
 * back before they are applied again; otherwise turns and scales would pile up. The propeller
 * takes its angle from the clock instead and keeps no state between frames.
 */
#include "dressing/props/parts/PropBehaviours.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "graph/Square.h"
#include "utility/ExtraMath.h"

namespace Isleforge::Props {

void PropPoseModifier::Reset(WorldMaster&, const SceneObject& srcT) {
  object().SetLocalScale(srcT.localScale());
  object().SetLocalPosition(srcT.localPosition());
  object().SetLocalRotation(srcT.localRotation());
}

void PropTransformer::Apply(WorldMaster&, Xorshift& random, const PropModifierStruct&) {
  const auto either = [&](float variance) { return variance * (2 * random.Value() - 1); };
  SceneObject& part = object();
  // A variance of 1 gives a factor between 0.5 and 2, so shrinking and growing are treated alike.
  if (scaleVariance != 0) part.SetLocalScale(part.localScale() * std::exp2(either(scaleVariance)));
  if (rotationVariance != 0)
    part.SetLocalRotation(part.localRotation() * AngleAxis(either(rotationVariance), Axis::up));
  if (posVariance != float3(0)) {
    const float3 offset{either(posVariance.x), either(posVariance.y), either(posVariance.z)};
    // The matrix is read after the new turn is set, so the shift follows the part's own turned
    // axes.
    part.SetPosition(part.position() + TransformVector(part.localToWorld(), offset));
  }
}

void PropNgonScaler::Apply(WorldMaster&, Xorshift&, const PropModifierStruct& site) {
  constexpr float unitDiagonal = 1.4142135f;
  const Square& square = *site.square;
  const bool oddDiagonal = (site.ts.y < 0.5f) != (site.ts.x > 0.5f);
  // ts picks the diagonal: (0.2, 0.2) takes m1 and m3, (0.2, 0.8) takes m0 and m2. A unit square
  // leaves the scale as it is.
  const float4 diagonal = oddDiagonal ? square.m1[3] - square.m3[3] : square.m0[3] - square.m2[3];
  object().SetLocalScale(object().localScale() * glm::length(float3(diagonal)) / unitDiagonal);
}

void WindVane::Apply(WorldMaster&, Xorshift&, const PropModifierStruct&) {
  constexpr float windHeading = 23.5f;
  compass->SetRotation(noRotation);
  rotator->SetRotation(AngleAxis(windHeading, Axis::up));
}

void PropPropeller::Apply(WorldMaster&, Xorshift&, const PropModifierStruct&) {
  constexpr float splashHeight = 1.5f;
  if (!waterSplashEffect) return;
  const float3 position = object().position();
  if (position.y < splashHeight) waterSplashEffect->SetPosition(ExtraMath::SetY(position, 0));
  waterSplashEffect->SetActive(position.y < splashHeight);
}

void PropPropeller::OnFrame() {
  constexpr double startAngle = 15, degreesPerSecond = 250;
  // Reduced as a double before the cast, since a float would lose fine steps as the clock grows.
  // Forward at 2 seconds gives 515, so 155 degrees.
  const double angle = startAngle + Time::time() * (forward ? degreesPerSecond : -degreesPerSecond);
  object().SetLocalRotation(AngleAxis(static_cast<float>(std::fmod(angle, 360)), Axis::up));
}

int ShiftingMesh::CompareTo(float3 position) const {
  const float x = object().position().x;
  return (x > position.x) - (x < position.x);
}

int ShiftingMesh::CompareTo(const ShiftingMesh& other) const { return CompareTo(other.object().position()); }

}  // namespace Isleforge::Props
