/*
 * Tests the smaller helpers around the platform layer: the message queue, conditions that switch
 * scene objects, the safe area, the debug menu, the build info and inspector switches. Those that
 * ask the back end use the platform fixture, the rest a bare engine or none. The menu tests send
 * input through Hands and read back the texts in the scene.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Renderer.h"
#include "platform/PlatformFixture.h"
#include "platform/debug/ExampleDebugMenu.h"
#include "platform/messenger/PlatformSystemMessengerBase.h"
#include "platform/scene/ConditionalSceneObjectActivation.h"
#include "platform/scene/SafeArea.h"
#include "platform/tooling/BuildInfo.h"
#include "platform/tooling/DeleteFromBuild.h"
#include "platform/tooling/InspectorAttributes.h"
#include "support/ChildProcess.h"
#include "support/Hands.h"

namespace VantorStudios::VantorSDK {
namespace {

using Isleforge::Hands;
using testing::Contains;
using SceneHelpers = PlatformTest;

// Writes down in order what the base class asks for: a text when it is shown, "-" when the overlay
// goes, "-" and the text when a message is discarded. It keeps the prompt's `no` callback so that
// the test can answer.
struct NotingMessenger : PlatformSystemMessengerBase {
  void OnShowOverlay(const std::string& message) override { notes.push_back(message); }
  void OnDiscardOverlay() override { notes.push_back("-"); }
  void OnShowConfirm(const std::string& message, const std::string&, Callback) override { notes.push_back(message); }
  void OnShowPrompt(const std::string& message, const std::string&, const std::string&, Callback,
                    Callback no) override {
    notes.push_back(message);
    decline = no;
  }
  bool IsShowingMessage() const override { return false; }
  bool IsReadyToShowMessage() const override { return true; }
  void OnDiscardMessage(const std::string& message) override { notes.push_back("-" + message); }

  std::vector<std::string> notes;
  Callback decline;
};

TEST(Messenger, ShowsOneMessageAtATime) {
  TestEngine engine;
  auto& messenger = engine.top.Add<NotingMessenger>();
  std::optional<bool> answer;
  messenger.ShowOverlay("hello", 1);
  messenger.ShowPrompt("sure?", "yes", "no", [&](bool positive) { answer = positive; });
  messenger.ShowConfirm("done", "ok", [] { ADD_FAILURE(); });
  engine.Wait(0.5);
  // The same overlay again prolongs the one on show: at 0.5 + 1.5 = 2 it is still up, though its
  // first time ended at 1, and no second "hello" is noted.
  messenger.ShowOverlay("hello", 2);
  // Discarding a message that still waits its turn has no effect; it is shown later and discarded
  // then.
  messenger.Discard("done");
  engine.Wait(1.5);
  EXPECT_THAT(messenger.notes, ElementsAre("hello"));

  engine.Wait(5);
  messenger.decline();
  engine.Frames(1);
  messenger.Discard("done");
  EXPECT_EQ(answer, false);
  EXPECT_THAT(messenger.notes, ElementsAre("hello", "-", "sure?", "done", "-done"));
}

TEST_F(SceneHelpers, ConditionsAskTheBackEndAndSwitchObjects) {
  Start();
  const Condition yes = std::make_shared<AlwaysCondition>();
  const auto mobileOrWindows = SystemIdentifier::Mobile | SystemIdentifier::Windows;
  const auto partlySupported = PlatformFeature::Achievements | PlatformFeature::RichPresence;
  EXPECT_TRUE(SystemMatch(mobileOrWindows).IsSatisfied());
  EXPECT_FALSE(SystemMatch(mobileOrWindows, MatchMode::Exact).IsSatisfied());
  // One of the two features is supported: enough for Any, but not for the default, which wants
  // both.
  EXPECT_TRUE(FeatureMatch(partlySupported, MatchMode::Any).IsSatisfied());
  EXPECT_FALSE(FeatureMatch(partlySupported).IsSatisfied());
  // With no features named, Any finds nothing to satisfy it, while the default finds nothing
  // missing.
  EXPECT_FALSE(FeatureMatch({}, MatchMode::Any).IsSatisfied());
  EXPECT_TRUE(FeatureMatch({}).IsSatisfied());
  // 2 is no known mode, so it is logged and counts as not satisfied.
  EXPECT_FALSE(SystemMatch(mobileOrWindows, MatchMode(2)).IsSatisfied());
  EXPECT_THAT(engine.log.errors, ElementsAre("Unhandled MatchMode 2"));
  // A null child fails the And, while the Or goes on to its other child.
  EXPECT_FALSE(AndConditions({yes, nullptr}).IsSatisfied());
  EXPECT_TRUE(OrConditions({nullptr, yes}).IsSatisfied());
  EXPECT_TRUE(engine.log.Contains("Child condition is null!"));

  // The holder starts inactive, so that its component can be filled in before SetActive sets it
  // going.
  SceneObject &phoneOnly = engine.top.AddChild("Phone", false), &holder = engine.top.AddChild("Holder", false);
  auto& activation = holder.Add<ConditionalSceneObjectActivation>();
  activation.condition = std::make_shared<PlatformMatch>(PlatformIdentifier::Android);
  activation.sceneObjectsToActiveIfSatisfied = activation.sceneObjectsToDeactiveIfNotSatisfied = {&phoneOnly};
  holder.SetActive(true);
  EXPECT_TRUE(phoneOnly.activeSelf());
  activation.condition = std::make_shared<NotCondition>(activation.condition);
  activation.Trigger();
  EXPECT_FALSE(phoneOnly.activeSelf());
}

TEST_F(SceneHelpers, TheSafeAreaFollowsTheBackEndUntilItIsTested) {
  engine.host.Resize({1000, 500});
  engine.host.display.safeArea = {{125, 0}, {1000, 375}};
  RectTransform& rect = engine.top.AddChild().Add<Canvas>().rectTransform().AddChild("Safe");
  SafeArea& safeArea = rect.object().Add<SafeArea>();
  int changes = 0;
  safeArea.onChange.Add([&] { ++changes; });
  engine.Wait(3.5);
  EXPECT_EQ(rect.worldRect(), engine.host.display.safeArea);
  EXPECT_EQ(changes, 1);

  bool tinted = false;
  // `tinted` is set anew in each Layout phase, so it tells the state of the latest frame.
  engine.runtime.On(Phase::Layout).Add([&] { tinted = !engine.runtime.Service<Renderer>().screenSketch.empty(); });
  safeArea.testing = safeArea.drawSafeArea = true;
  Hands hands(engine);
  hands.Tap(Key::M);
  EXPECT_FALSE(tinted);
  // This makes four taps. The area then leaves out 250 of 1000 on the left and 250 of 500 above,
  // so it is a test area and no longer the host's.
  for (int i = 0; i < 3; ++i) hands.Tap(Key::M);
  engine.Wait(2);
  EXPECT_TRUE(tinted);
  EXPECT_EQ(rect.worldRect(), (Rect{{250, 0}, {1000, 250}}));
}

class DebugMenuTest : public testing::Test {
 protected:
  DebugMenuTest() {
    engine.top.Add<EventSystem>();
    engine.Frames(1);
  }

  // Returns the texts in the scene after the keys, so an empty list of keys just reads them. A
  // closed menu has no texts, and " <-" marks the selected entry.
  std::vector<std::string> Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) hands.Tap(key);
    std::vector<std::string> shown;
    for (const Text* text : engine.top.GetAllInChildren<Text>()) shown.push_back(text->text());
    return shown;
  }

  // Compares the whole text, so a selected entry is found only with its " <-". Among equal
  // captions the first is clicked.
  void Click(std::string_view caption) {
    for (const Text* text : engine.top.GetAllInChildren<Text>()) {
      if (text->text() == caption) return hands.Click(text->rectTransform().worldRect().center());
    }
    ADD_FAILURE() << caption << " is not shown";
  }

  TestEngine engine;
  Hands hands{engine};
  DebugMenu& menu = engine.top.AddChild().Add<ExampleDebugMenu>().menu;
};

TEST_F(DebugMenuTest, IsWalkedByKeys) {
  EXPECT_THAT(Press({}), IsEmpty());
  // Escape opens the menu and Down moves to "other", whose column appears beside the first under
  // its own heading; hence the word comes twice.
  EXPECT_THAT(Press({Key::Escape, Key::Down}),
              ElementsAre("Test app", "some", "other <-", "other", "path1", "path2", "text input"));
  EXPECT_THAT(Press({Key::Return}), ElementsAre("Test app", "some", "other <-"));
  EXPECT_THAT(Press({Key::Return, Key::Down, Key::Right}), testing::IsSupersetOf({"path2 <-", "label2"}));
  EXPECT_THAT(Press({Key::Left}), Contains("other <-"));
  // These keys end in the text field, where Return confirms the unchanged text, logs it and closes
  // the menu.
  EXPECT_THAT(Press({Key::Right, Key::Up, Key::Right, Key::Return}), IsEmpty());
  EXPECT_TRUE(engine.log.Contains("text: default value"));

  // "label" is an entry without a column of its own, so a path through it is logged as an error.
  menu.AddLabel("other/path1/label/deeper");
  EXPECT_THAT(engine.log.errors, ElementsAre(testing::HasSubstr("at path label because")));
  // After Clear the heading alone is left, and the keys must cope with a menu without entries.
  menu.Clear();
  EXPECT_THAT(Press({Key::Escape, Key::Up, Key::Right, Key::Return}), ElementsAre("Test app"));
}

TEST_F(DebugMenuTest, TakesClicksAndText) {
  Press({Key::Escape});
  for (const char* caption : {"other", "text input", "default value"}) Click(caption);
  hands.Send(HostEvent::Text{"typed"});
  // Keys typed into the field leave the menu as it is.
  hands.Tap(Key::Down);
  Click("button");
  EXPECT_TRUE(engine.log.Contains("text: typed"));
}

TEST_F(DebugMenuTest, ScrollsALongColumn) {
  for (int i = 0; i < 60; ++i) menu.AddLabel({"row " + std::to_string(i)});
  Press({Key::Escape});
  // Gives 0 for a caption that is not found, which the check of row 59 against 0 then catches.
  const auto top = [&](std::string_view caption) {
    for (const Text* text : engine.top.GetAllInChildren<Text>()) {
      if (text->text() == caption) return text->rectTransform().worldRect().max.y;
    }
    return 0.f;
  };
  const float before = top("row 0");
  hands.MoveTo({10, 300});
  hands.Send(HostEvent::Wheel{{0, -100}});
  engine.Frames(2);
  // Heights grow upwards: the first row moves up, and the last comes to lie within the screen
  // height of 720.
  EXPECT_GT(top("row 0"), before);
  EXPECT_GT(top("row 59"), 0);
  EXPECT_LT(top("row 59"), 720);
}

/// Whether the tree that this was built from is a checkout, and git is installed to read its commit. A clone copied
/// into a system without git, or a tree copied without its history, has none to tell.
bool GitKnowsTheRevision() {
  if (!std::filesystem::exists(Isleforge::DataPath("../../.git"))) return false;
  Isleforge::ChildProcess git({"git", "-C", Isleforge::DataPath("../..").string(), "rev-parse", "HEAD"}, {},
                              "/dev/null");
  return git.Wait() == 0;
}

TEST(BuildInfo, ComesFromThisBuildAndWritesItself) {
  TestEngine engine;
  BuildSystem::BuildInfo info = BuildSystem::BuildInfo::Load();
  const bool revisionKnown = GitKnowsTheRevision();
  // Without a revision the pattern is empty, and as MatchesRegex compares the whole text, it then
  // wants an empty string.
  EXPECT_THAT(info.buildRevision, testing::MatchesRegex(revisionKnown ? "[0-9a-f]{40}" : ""));
  EXPECT_EQ(info.revisionCommitTime.ticks > 0, revisionKnown);
  // Holds without a revision too, as the commit time is then not above 0.
  EXPECT_LE(info.revisionCommitTime.ticks, info.buildTime.ticks);
  EXPECT_GT(info.buildTime.ticks, SteppedClock().startTicks);
  EXPECT_LE(info.buildTime.ticks, SystemClock().UtcTicks());

  info.buildJobName = "nightly";
  info.bundleVersionCode = 3;
  EXPECT_THAT(info.ToString(), testing::StartsWith("Build Info\n\tRevision : " + info.buildRevision + "\n"));
  EXPECT_THAT(info.ToString(), testing::EndsWith("\n\tVersion  : 1.0\n\tJob      : nightly (3)"));
}

TEST(InspectorAttributes, AFieldIsHiddenOnlyByASwitchThatIsOff) {
  // A name that the object does not have gives nullopt, neither on nor off; "on" gives true and
  // another name false.
  const Attributes::Switches object = [](const std::string& name) {
    return name == "missing" ? std::nullopt : std::optional(name == "on");
  };
  // ShowIf passes over the missing switch and finds the other one on.
  EXPECT_TRUE(Attributes::ShowIfAttribute::Validate(object, {"missing", "on"}));
  EXPECT_TRUE(Attributes::HideIfAttribute::Validate(object, {"on", "off"}));
}

}  // namespace
}  // namespace VantorStudios::VantorSDK
