/*
 * Runs particle systems in a test engine and checks where their particles go, how many there are
 * and when they stop. Each test sets shape and settings, plays the system at a point, lets time
 * pass and then reads the particles, the drawn bounds or what the listeners collected.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestEngine.h"

namespace Isleforge {
namespace {

class Particles : public testing::Test {
 protected:
  Particles() { MakeUnitQuad(model); }

  ParticleSystem& AddSystem(SceneObject& parent) { return parent.AddChild().Add<ParticleSystem>(model, material); }

  TestEngine engine;
  Mesh model;
  Material material{"Flat"};
  ParticleSystem& system = AddSystem(engine.top);
};

TEST_F(Particles, ABurstFillsItsShapeStaysBehindAndLeavesNothingRunning) {
  ParticleSystem& child = AddSystem(system.object());
  // The box is 8 long on x and flat otherwise. The turn of 90 degrees about y lays it along z,
  // hence the drawn size near {0, 0, 8}.
  system.shape = {ParticleShape::Kind::Box, {0, 5, 0}, {0, 90, 0}, {8, 0, 0}};
  system.settings.burstCount = 100;
  system.settings.maxParticles = 150;
  system.PlayAt({10, 0, 0});
  system.object().SetPosition({-10, 0, 0});
  engine.Wait(0.5);

  const MeshRenderer& renderer = *system.object().Get<MeshRenderer>();
  const Bounds drawn = renderer.mesh()->bounds().Transformed(system.object().localToWorld());
  EXPECT_LT(glm::distance(drawn.center(), float3(10, 5, 0)), 0.5f);
  EXPECT_LT(glm::distance(drawn.size(), float3(0, 0, 8)), 1);
  EXPECT_FALSE(child.particles().empty());

  system.Play();
  // The first 100 are still alive, so the second burst has room for just 50.
  EXPECT_EQ(system.particles().size(), 150u);
  engine.Wait(1.1);
  EXPECT_FALSE(system.enabled());
  EXPECT_FALSE(renderer.enabled());
}

TEST_F(Particles, BounceOffCollidersAndEndInTheTrigger) {
  SceneObject& table = engine.top.AddChild();
  table.Add<BoxCollider>().SetBox({0, 1, 0}, {2, 1, 2});
  system.shape = {.kind = ParticleShape::Kind::Ring, .scale = float3(0.1f)};
  // A lifetime of 9 outlasts the test, so the particles end by falling below 0 and not by age.
  system.settings = {.lifetime = {9, 9}, .speed = {1.2f, 1.2f}, .gravity = 10, .collisionMask = 1, .triggerBelow = 0};
  std::vector<size_t> blowsByNotice;
  size_t sunk = 0;
  system.onCollision.Add([&](const SceneObject& struck, std::span<const ParticleCollision> blows) {
    EXPECT_EQ(&struck, &table);
    EXPECT_LT(blows[0].velocity.y, 0);
    blowsByNotice.push_back(blows.size());
  });
  system.onTrigger.Add([&](std::span<const Particle> entered) { sunk += entered.size(); });

  system.PlayAt({0, 3, 0});
  engine.RunUntil([&] { return !blowsByNotice.empty(); });
  // Ten blows in one frame come as one notice.
  EXPECT_EQ(blowsByNotice, std::vector<size_t>{10});
  EXPECT_GT(system.particles()[0].velocity.y, 1);

  table.SetActive(false);
  engine.Wait(2);
  EXPECT_EQ(sunk, 10u);
  EXPECT_TRUE(system.particles().empty());
}

}  // namespace
}  // namespace Isleforge
