/*
 * Casts rays at colliders in a test scene and checks what they hit, how far away and with which
 * normal. One test compares the answers with a plain search through all boxes; the others use
 * positions that can be worked out by hand. Moving and switching a collider count at once, without
 * a frame in between.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "support/TestEngine.h"

namespace Isleforge {
namespace {

struct PhysicsTest : testing::Test {
  BoxCollider& AddBox(float3 position, float3 size = float3(1), int layer = 0) {
    SceneObject& object = engine.top.AddChild();
    object.layer = layer;
    object.SetPosition(position);
    BoxCollider& box = object.Add<BoxCollider>();
    box.SetBox(float3(0), size);
    return box;
  }

  Collider* Below(float3 point, uint32_t mask = ~0u) {
    const auto hit = physics.Raycast({point, -Axis::up}, 1e7f, mask);
    return hit ? hit->collider : nullptr;
  }

  TestEngine engine;
  Physics& physics = engine.runtime.Service<Physics>();
};

TEST_F(PhysicsTest, FindsTheNearestOfManyFromEveryDirection) {
  Random::Seed(3);
  std::vector<ConvexShape> boxes(300);
  for (ConvexShape& box : boxes) {
    const float3 center = glm::round(Random::InsideUnitSphere() * 12.f);
    box.SetBox(Bounds::FromCenter(center, float3(2)));
    AddBox(center, float3(2));
  }
  int hitCount = 0;
  for (int i = 0; i < 2000; ++i) {
    const float3 direction = i % 4 == 0 ? -Axis::up : Random::OnUnitSphere();
    // The start lies up to 200 behind a point among the boxes, so that rays come at them from near
    // and far.
    const Ray ray{Random::InsideUnitSphere() * 14.f - direction * Random::Range(0.f, 200.f), direction};
    float nearest = 1000;
    for (const ConvexShape& box : boxes) {
      if (const auto entry = box.Enter(ray.origin, ray.direction, nearest)) nearest = entry->distance;
    }
    const auto hit = physics.Raycast(ray, 1000, ~0u);
    // A miss counts as 1000 on both sides, so hits and misses both have to agree.
    ASSERT_NEAR(hit ? hit->distance : 1000, nearest, 0.01f) << "ray " << i;
    hitCount += hit.has_value();
  }
  EXPECT_GT(hitCount, 500);
}

TEST_F(PhysicsTest, HitsTheHullOfATurnedShape) {
  const float3 dentedWedge[] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {0, 2, 2}, {0.5f, 0.5f, 1}};
  ConvexShape shape;
  shape.SetPoints(dentedWedge);
  SceneObject& object = engine.top.AddChild();
  object.SetRotation(AngleAxis(180, Axis::up));
  object.Add<ConvexCollider>().SetShape(&shape);

  // The turn takes x and z to their opposites, so the ray meets the slope x + y = 2 at x = 0.5 and
  // y = 1.5, which is 3.5 below its start. The last point of the wedge is inside the hull and
  // changes nothing.
  const auto hit = physics.Raycast({{-0.5f, 5, -1}, -Axis::up}, 10, ~0u);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 1.5f, 1e-4f);
  EXPECT_LT(glm::distance(hit->normal, Normalized(float3(-1, 1, 0))), 1e-4f);
  EXPECT_FALSE(physics.Raycast({{-0.5f, 5, -1}, -Axis::up}, 3, ~0u)) << "out of reach";
  EXPECT_FALSE(Below({-0.5f, 1, -1})) << "from inside";
}

TEST_F(PhysicsTest, FollowsLayersMovesAndSwitches) {
  BoxCollider& ground = AddBox({0, -1, 0}, {5000, 2, 5000}, 2);
  BoxCollider& box = AddBox({0, 1, 0});
  EXPECT_EQ(Below({0, 9, 0}), &box);
  // The mask has one bit for each layer, so 1 << 2 passes over the box on layer 0.
  EXPECT_EQ(Below({0, 9, 0}, 1 << 2), &ground);

  for (const float x : {40.f, -70.f}) {
    box.object().SetPosition({x, 1, 0});
    EXPECT_EQ(Below({0, 9, 0}), &ground);
    EXPECT_EQ(Below({x, 9, 0}), &box);
  }
  box.object().SetActive(false);
  EXPECT_EQ(Below({-70, 9, 0}), &ground);
  box.object().SetActive(true);
  box.object().Destroy();
  engine.Frames(1);
  EXPECT_EQ(Below({-70, 9, 0}), &ground);
}

}  // namespace
}  // namespace Isleforge
