/*
 * Tests what the player sees and hears on a click: splashes, dust, chips, debris sounds and the
 * bobbing of a voxel. Most tests call the effects directly on a loaded game and read the particles
 * or sounds that result. The bob runs on a bare engine, whose clock the test can push far ahead.
 */
#include <gtest/gtest.h>

#include "dressing/audio/ManySound.h"
#include "dressing/audio/ManySoundsManager.h"
#include "dressing/effects/ClickEffect.h"
#include "dressing/effects/VoxelBobEffect.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/PropertyBlock.h"
#include "input/HoverData.h"
#include "support/TownEditor.h"

namespace Isleforge {
namespace {

class ClickEffects : public testing::Test {
 protected:
  ManySound& SoundOf(ManySoundsManager::SoundType type) { return *game.world.manySoundsManager->soundDict[int(type)]; }

  TestGame game;
  TownEditor editor{game};
  ClickEffect& effect = *game.world.clickEffect;
};

TEST_F(ClickEffects, WaterSplashesAndHousesRaiseDustInTheirColour) {
  effect.Click(true, {0, 0}, 0, VoxelType::Ground);
  EXPECT_FALSE(effect.voxelSplash->particles().empty());
  EXPECT_TRUE(effect.dust->particles().empty());
  game.Wait(3);
  // The sound has to come later than the click, not together with it.
  EXPECT_GT(SoundOf(ManySoundsManager::SoundType::DebrisSplash).lastTimePlayed, effect.lastClick);

  effect.Click(false, {0, 0}, 1, VoxelType::Color4);
  EXPECT_TRUE(effect.voxelSplash->particles().empty());
  // The red channel carries the colour's number in sixteenths, here 4.
  EXPECT_EQ(effect.dust->particles().front().color.r, 4.f / 16);
  EXPECT_EQ(effect.particle->particles().front().color.r, 4.f / 16);
}

TEST_F(ClickEffects, DebrisIsHeardOnAnyBlockButTheOneJustAdded) {
  editor.AddColumn(editor.origin, 1);
  game.Wait(1);
  // The top block goes first, while the sound is still at rest. The lower block's blows then raise
  // `denom` to about 0.8, which would spoil the check if the order were turned round.
  for (int height : {1, 0}) {
    const SceneObject& struck = editor.graph.FindVoxel(editor.origin, height)->object();
    const ParticleCollision blows[] = {{&struck, struck.position(), {0, -1, 0}},
                                       {&struck, struck.position(), {0, -8, 0}}};
    effect.particle->onCollision(struck, blows);
    EXPECT_NEAR(SoundOf(ManySoundsManager::SoundType::Debris).denom, height == 1 ? 0 : 0.8f, 0.05f);
  }
}

TEST_F(ClickEffects, ABucketFillsBurstLiesAlongItsVoxels) {
  for (float degrees : {0.f, 30.f}) {
    // `along` has length 1, so the cross product below gives a chip's distance from the line and
    // the dot product its place along it.
    const float3 start{3, 2, 1}, along{std::cos(degrees * degToRad), 0, std::sin(degrees * degToRad)};
    std::vector<Voxel*>& voxels = game.world.hoverData->floodVoxels;
    voxels.clear();
    for (int i = 0; i < 9; ++i) {
      voxels.push_back(&game.top.AddChild().Add<Voxel>());
      voxels.back()->object().SetPosition(start + along * float(i));
    }
    effect.ClickBig(VoxelType::Blue);
    ASSERT_GT(effect.particle->particles().size(), 30u);
    for (const Particle& chip : effect.particle->particles()) {
      ASSERT_LT(glm::length(glm::cross(chip.position - start, along)), 0.4f);
      // Nine voxels one unit apart reach from 0 to 8, with their middle at 4. Chips may lie up to
      // 0.26 beyond either end.
      ASSERT_NEAR(glm::dot(chip.position - start, along), 4, 4.26f);
    }
    // Chips left from this burst would be measured against the next line.
    game.Wait(3);
  }
}

TEST(VoxelBob, SwingsAndComesToRestEvenAfterAYear) {
  // A year is 31,536,000 seconds, where neighbouring floats lie 2 apart. Steps of 0.01 would be
  // lost in a float clock.
  for (double uptime : {1.0, 365 * 86400.0}) {
    TestEngine engine;
    engine.Frames(1);
    engine.machine.clock.frameStep = uptime;
    engine.Frames(1);
    engine.machine.clock.frameStep = 0.01;
    ASSERT_GE(Time::unscaledTime(), uptime * 0.99);

    VoxelBobEffect& bob = engine.top.Add<VoxelBobEffect>();
    bob.ClickBobEffect({1, 2, 3}, true);
    engine.Frames(1);
    EXPECT_EQ(ShaderGlobals().GetVector("_PressPosAmount"), float4(1, 2, 3, 0.4f));
    // With the frame above this makes 0.51 seconds, when the bob must still run. Five more frames
    // make 0.56, by which it must have ended.
    engine.Frames(50);
    EXPECT_TRUE(bob.enabled());
    engine.Frames(5);
    EXPECT_FALSE(bob.enabled());
    EXPECT_EQ(ShaderGlobals().GetVector("_PressPosAmount").w, 0);
  }
}

}  // namespace
}  // namespace Isleforge
