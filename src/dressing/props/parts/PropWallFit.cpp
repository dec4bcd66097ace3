/*
 * Fits a prop's root to the wall between it and the cell's middle: measures the fold, narrows the
 * prop to the room there is, then moves it if need be.
 */
#include "dressing/props/parts/PropWallFit.h"

#include "engine/scene/SceneObject.h"
#include "graph/Qube.h"
#include "modules/builder/ModuleBuilder.h"

namespace Isleforge::Props {

void PropWallFit::Apply(WorldMaster&, Xorshift&, const PropModifierStruct& site) {
  constexpr float sharpFold = 0.24f;  // The sine of half its angle.
  constexpr float halfWidth = 0.17f;
  constexpr float ampleRoom = 0.34f, narrowest = 0.62f;

  // The wall runs straight from the prop to the middle of the cell.
  SceneObject& prop = object();
  const float3 middle(0.5f);
  float3 wall = site.qube->object().position() +
                ModuleBuilder::MultiplyPoint(*site.square, ModuleBuilder::GetTs(middle), middle) - prop.position();
  wall.y = 0;
  const float3 along = Normalized(wall);
  // The sine of the angle between the wall and the prop's z axis, positive where the wall bends
  // towards its right.
  const float hollow = glm::dot(along, prop.right());

  const bool sharp = std::abs(hollow) > sharpFold;
  // In a sharp fold a wall of 0.5 leaves room for 0.25, which gives a z scale of about 0.74.
  const float room = glm::length(wall) / (sharp ? 2 : 1);
  prop.SetLocalScale(prop.localScale() * float3(1, 1, std::clamp(room / ampleRoom, narrowest, 1.f)));
  if (sharp) {
    prop.SetPosition(prop.position() + wall / 2.f);
    // Of the two directions along the wall, this takes the one nearer the old forward, so the prop
    // is not turned back to front.
    prop.SetRotation(LookRotation(glm::dot(along, prop.forward()) > 0 ? along : -along));
  } else if (hollow > 0) {
    prop.SetPosition(prop.position() + prop.right() * hollow * halfWidth);
  }
}

}  // namespace Isleforge::Props
