/*
 * Checks the life of scene objects and components, their place in the tree and in the world,
 * routines and events. Hooks, routines and listeners write what happens into a string or a list of
 * frame numbers, and the test compares the whole record with the expected order. Records are
 * declared before the engine, since hooks still run as it shuts down.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "support/TestEngine.h"

namespace Isleforge {
namespace {

using testing::ElementsAre;

/// Writes down its hooks, and runs `act` in each frame.
struct Witness : Component {
  explicit Witness(std::string& story) : story(story) {}
  void OnCreate() override { story += "create "; }
  void OnEnable() override { story += "enable "; }
  void OnFirstFrame() override { story += "first "; }
  void OnFrame() override {
    story += "frame ";
    if (act) act();
  }
  void OnLateFrame() override { story += "late "; }
  void OnDisable() override { story += "disable "; }
  void OnDestroy() override { story += "destroy "; }

  std::string& story;
  std::function<void()> act;
};

TEST(Scene, HooksFollowActivityFromCreationToShutdown) {
  std::string story;
  {
    TestEngine engine;
    SceneObject& parent = engine.top.AddChild("parent", false);
    Witness& witness = parent.AddChild().Add<Witness>(story);
    engine.Frames(1);
    EXPECT_EQ(story, "");
    parent.SetActive(true);
    engine.Frames(2);
    // Nothing is called under an inactive parent. Create and first come once; the later return
    // from the pool brings just enable.
    EXPECT_EQ(std::exchange(story, ""), "create enable first frame late frame late ");
    witness.object().SetParent(engine.top.AddChild("pool", false));
    engine.Frames(1);
    witness.object().SetParent(parent);
    engine.Frames(1);
  }
  EXPECT_EQ(story, "disable enable frame late disable destroy ");
}

TEST(Scene, AFrameSurvivesThrowingAndDestroyingHooks) {
  std::string story, victimStory;
  TestEngine engine;
  Witness& first = engine.top.AddChild().Add<Witness>(story);
  Witness& victim = engine.top.AddChild().Add<Witness>(victimStory);
  first.act = [&] {
    victim.object().Destroy();
    throw std::runtime_error("mishap");
  };
  engine.Frames(1);
  // The victim is destroyed by now, so the action must not run again.
  first.act = nullptr;
  engine.Frames(1);
  EXPECT_EQ(story, "create enable first frame late frame late ");
  // The victim has had its first-frame hook, but is destroyed before its turn for the frame.
  EXPECT_EQ(victimStory, "create enable first disable destroy ");
  EXPECT_THAT(engine.log.errors, ElementsAre("mishap"));
}

TEST(Scene, SiblingIndexesFollowEveryChange) {
  TestEngine engine;
  SceneObject& parent = engine.top.AddChild();
  for (const char* name : {"a", "b", "c", "d", "e"}) parent.AddChild(name);
  // From abcde this gives aebcd. The 99 is cut to the last place, giving ebcda, and taking out the
  // b leaves ecda.
  parent.child(4).SetSiblingIndex(1);
  parent.child(0).SetSiblingIndex(99);
  parent.child(1).SetParent(engine.top);
  std::string order;
  for (int i = 0; i < parent.childCount(); ++i) {
    EXPECT_EQ(parent.child(i).siblingIndex(), i);
    order += parent.child(i).name;
  }
  EXPECT_EQ(order, "ecda");
  EXPECT_THROW(parent.SetParent(parent.child(0)), std::logic_error);
}

TEST(Scene, WorldPlacementIsLeftHandedAndFollowsTheParent) {
  TestEngine engine;
  SceneObject& parent = engine.top.AddChild();
  SceneObject& child = parent.AddChild();
  child.SetLocalPosition(Axis::forward);
  EXPECT_EQ(child.position(), Axis::forward);
  parent.SetLocalRotation(Euler(0, 90, 0));
  parent.SetLocalScale(float3(2));
  // A quarter turn takes forward to the right and the scale doubles the distance: {0, 0, 1}
  // becomes {2, 0, 0}.
  EXPECT_LT(glm::distance(child.position(), float3(2, 0, 0)), 1e-5);
  child.SetParentKeepingWorldPlacement(engine.top);
  EXPECT_LT(glm::distance(child.localPosition(), float3(2, 0, 0)), 1e-5);
  EXPECT_LT(glm::distance(child.forward(), LookRotation(Axis::right) * Axis::forward), 1e-5);
  EXPECT_LT((Euler(30, 0, 0) * Axis::forward).y, 0);
}

Routine Inner(std::vector<int>& frames) {
  co_yield nextFrame;
  frames.push_back(Time::frameCount());
}

Routine Outer(std::vector<int>& frames) {
  frames.push_back(Time::frameCount());
  co_yield Inner(frames);
  co_yield UnscaledSeconds{0.04f};
  for (;;) {
    frames.push_back(Time::frameCount());
    co_yield true;
  }
}

TEST(Routine, NestsWaitsAndStopsWithItsObject) {
  std::vector<int> frames;
  TestEngine engine;
  Component& owner = engine.top.AddChild().Add<Component>();
  owner.StartRoutine(Outer(frames));
  engine.Frames(5);
  owner.object().SetActive(false);
  owner.object().SetActive(true);
  engine.Frames(2);
  // Outer starts at once in frame 0, Inner ends in frame 1, and the wait of 0.04 seconds is over
  // in frame 4. Switching off stops the routine for good, so frames 6 and 7 are missing.
  EXPECT_THAT(frames, ElementsAre(0, 1, 4, 5));
}

TEST(Event, ListenersMayComeAndGoWhileItIsCalled) {
  Event<> event;
  std::string calls;
  int once = 0, skipped = 0;
  // The listener goes on after removing itself, so its captures must last until it returns. The
  // other one it removes is passed over in the same round, and the one it adds waits for the next.
  event.Add(&once, [&] {
    event.Remove(&once);
    event.Remove(&skipped);
    event.Add([&] { calls += "new "; });
    calls += "once ";
  });
  event.Add(&skipped, [&] { calls += "skipped "; });
  event.Add([&] { calls += "steady "; });
  event();
  event();
  EXPECT_EQ(calls, "once steady steady new ");
}

}  // namespace
}  // namespace Isleforge
