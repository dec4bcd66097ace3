/*
 * Builds single widgets on a small stage inside a running game and works them with simulated
 * hands. A test first adds its widgets, then calls SetUpStage, which gives them their start and
 * setup calls, and only then clicks, drags or waits. Positions are in screen pixels with y
 * upwards, and results are read from the widgets themselves, the sound pool or the log. The last
 * test needs no game: it checks the mesh of an image against a table.
 */
#include <gmock/gmock.h>

#include "app/ui/common/Widgets.h"
#include "dressing/audio/UiAudio.h"
#include "engine/locale/Localization.h"
#include "support/Menus.h"
#include "support/TestGame.h"
#include "ui/aids/TextFps.h"
#include "ui/aids/ToolsButton.h"
#include "ui/aids/WebLinkButton.h"
#include "ui/widgets/ButtonAudio.h"

namespace Isleforge {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// A 400 by 200 stage in the middle of the running game's screen.
struct WidgetTest : testing::Test {
  // Call it once, after all widgets of the test are added. Every widget is started before the
  // first is set up, so a setup may rely on its neighbours having started; inactive ones are
  // included. The two frames let the layout settle before positions are read.
  void SetUpStage() {
    const auto widgets = stage.object().GetAllInChildren<UiMaster::IUiSetup>(Inactive::Include);
    for (auto* widget : widgets) widget->OnStart(ui);
    for (auto* widget : widgets) widget->OnSetup(ui);
    game.Frames(2);
  }

  // The pointer is put in place before the press, so the drag counts from `from`, and the slide
  // happens with the button held.
  void Drag(float2 from, float2 to) {
    hands.MoveTo(from);
    hands.Set(MouseButton::Left, true);
    hands.SlideTo(to);
    hands.Set(MouseButton::Left, false);
  }

  // The order of these members matters: each initializer below uses the ones above it.
  TestGame game;
  Hands hands{game};
  UiMaster& ui = *game.world.uiMaster;
  // On the screen of 1280 by 720 the stage spans x from 440 to 840 and y from 260 to 460; the
  // tests use these edges as plain numbers.
  RectTransform& stage = RectTransform::Of(ui.object()).AddChild("Stage").Pin(Anchor::center, {400, 200});
  const float2 middle{640, 360};
};

TEST_F(WidgetTest, TheNearestModifierShapesAButtonsSound) {
  int clicks = 0;
  BaseButton& button = AddIconButton(stage, "Button", "undo", [&] { ++clicks; });
  ButtonAudio_Pitch& pitch = button.object().Add<ButtonAudio_Pitch>();
  pitch.mode = ButtonAudio_Pitch::Mode::Set;
  // Equal ends leave a single possible pitch, so the result can be compared exactly.
  pitch.min = pitch.max = 1.5f;
  SetUpStage();
  UiAudio& pool = *game.world.uiAudioSourcePool;
  // Looks the source up anew on each call, because the pool's index moves on with the sounds.
  const auto lastSound = [&]() -> AudioSource& { return *pool.object().child(pool.index).Get<AudioSource>(); };

  hands.Click(middle);
  EXPECT_EQ(lastSound().clip->name, "ui-click");
  EXPECT_EQ(lastSound().pitch, 1.5f);

  button.SetDisabled(true);
  hands.Click(middle);
  EXPECT_EQ(lastSound().clip->name, "ui-disabled");
  // A disabled button still passes its click on; what changes is its sound and its look.
  EXPECT_EQ(clicks, 2);
  game.Wait(1);
  EXPECT_FLOAT_EQ(button.object().localScale().x, 0.94f);
  EXPECT_EQ(button.object().Get<DisableableButton>()->icon->fill(), 0);
}

TEST_F(WidgetTest, AHoldButtonFiresOnceForEachWholeHold) {
  int fired = 0;
  BaseButton& button = AddMenuButton(stage, "Hold", "trash", "Menu/Quit", {});
  ProgressBarButton& hold = MakeHoldButton(button, 1, [&] { ++fired; });
  SetUpStage();

  hands.Click(middle, MouseButton::Left, 0.9);
  EXPECT_EQ(fired, 0);
  // Two and a half times the needed second still fires once: a new hold needs a new press.
  hands.Click(middle, MouseButton::Left, 2.5);
  EXPECT_EQ(fired, 1);

  // A gamepad press has to be repeated each frame to count as held. The frame without one at the
  // start ends the previous hold.
  const auto holdByGamepad = [&](int frames) {
    game.Frames(1);
    for (int frame = 0; frame < frames; ++frame) {
      hold.GamepadPress();
      game.Frames(1);
    }
  };
  // Two holds of 40 frames make 80, more than the 60 of a second, but progress must not carry over
  // from one to the next.
  holdByGamepad(40);
  holdByGamepad(40);
  EXPECT_EQ(fired, 1);
  holdByGamepad(65);
  EXPECT_EQ(fired, 2);

  // Hidden in the middle of a press, it must not go on when it is shown again.
  hands.Set(MouseButton::Left, true);
  stage.object().SetActive(false);
  // Let go while the button is hidden; the two seconds after it reappears would be enough for two
  // holds.
  hands.Set(MouseButton::Left, false);
  stage.object().SetActive(true);
  game.Wait(2);
  EXPECT_EQ(fired, 2);
}

TEST_F(WidgetTest, ASliderJumpsToAClickButDragsFromWhereItWas) {
  Slider& slider = AddSlider(stage, "Slider");
  SetUpStage();
  // The handle stays inside the stage, so its left edge travels the stage's width less its own.
  const float travel = 400 - slider.sliderHandle->size().x;

  // One pixel inside the left end. The handle cannot centre itself there without leaving the
  // stage, so it stops at the edge with value 0.
  hands.Click({441, 360});
  EXPECT_EQ(slider.GetValue(), 0);
  EXPECT_NEAR(slider.sliderHandle->worldRect().min.x, 440, 0.5);
  // Pressed far from the handle, yet a quarter of the travel gives 0.25: a drag adds to the old
  // value and does not jump to the pointer first.
  Drag(middle, middle + float2(travel / 4, 0));
  EXPECT_NEAR(slider.GetValue(), 0.25f, 1e-4);
  // Ends far to the right of the stage, so the value must stop at 1.
  Drag(middle, {1200, 360});
  EXPECT_EQ(slider.GetValue(), 1);
}

TEST_F(WidgetTest, AListScrollsByWheelAndFlingAndSpringsBack) {
  const ScrollView view = AddScrollView(stage);
  // With a margin at each end the content is 1000 high; the view shows 200 of it, which leaves 800
  // to scroll.
  RectTransform& row = AddRow(view.column, "Row", 1000 - 2 * Theme::margin);
  SetUpStage();
  // How far the content's top has risen above the stage's top at 460: 0 at rest, negative when
  // pulled down past its beginning.
  const auto scrolled = [&] { return view.content.worldRect().max.y - 460; };
  EXPECT_EQ(view.scroll.GetScrollableSize(), float2(0, 800));

  hands.MoveTo(middle);
  hands.Send(HostEvent::Wheel{{0, -1}});
  game.Wait(2);
  EXPECT_NEAR(scrolled(), 72 * 1.2f, 2) << "a tenth of the screen, and the coasting";

  // Pulls down by 300 from a position of about 86, well past the beginning; once released, the
  // list must return to 0.
  Drag({640, 440}, {640, 140});
  EXPECT_LT(scrolled(), -100);
  game.Wait(3);
  EXPECT_NEAR(scrolled(), 0, 0.1);

  // The hand moves only 150, so the rest of the way past 250 comes from the fling.
  Drag({640, 280}, {640, 430});
  game.Wait(2);
  EXPECT_GT(scrolled(), 250) << "a fling goes on after the release";

  // Now the content is shorter than the view: nothing is left to scroll, the old offset is dropped
  // and the content sits in the middle.
  row.SetHeight(50);
  game.Frames(2);
  EXPECT_EQ(view.scroll.GetScrollableSize(), float2(0));
  EXPECT_NEAR(view.content.worldRect().center().y, 360, 0.1);
}

TEST_F(WidgetTest, AMessageDriftsFadesAndStartsAgain) {
  SimpleMessage& message = AddMessage(stage, "Message", Anchor::center, {0, 0});
  SetUpStage();
  message.ShowTerm("Menu/Back", Theme::warning, 2);
  game.Wait(3);
  EXPECT_EQ(message.text->text(), "Back");
  EXPECT_NEAR(message.rectTransform().anchoredPosition().x, -6, 0.2);
  EXPECT_FALSE(message.object().activeSelf());

  message.ShowMessage("As it stands", 1);
  // Back at its starting place at once, with no trace of the drift of the first message.
  EXPECT_EQ(message.rectTransform().anchoredPosition().x, 0);
  game.Frames(2);
  game.runtime.Service<Localization>().SetCurrentLanguage("German");
  // Plain text is not a term, so a change of language must leave it alone.
  EXPECT_EQ(message.text->text(), "As it stands");
  EXPECT_EQ(message.backgrounds[0]->color(), Theme::ink);

  // The value contains its own placeholder. Both places are filled, but the inserted text is not
  // searched again, or the replacement would never come to an end.
  message.SetParam("STRING", "{STRING}!");
  message.ShowTerm("{STRING} {STRING}", 1);
  EXPECT_EQ(message.text->text(), "{STRING}! {STRING}!");
}

TEST_F(WidgetTest, TheDeveloperAidsWork) {
  TextFps& fps = stage.object().Add<TextFps>();
  fps.textComponent = &AddText(stage, "");
  AddIconButton(stage, "Link", "export", {}).object().Add<WebLinkButton>();
  RectTransform& tool = stage.AddChild("Tool").Pin(Anchor::left, {50, 50});
  MakeCatcher(tool);
  ToolsButton& tools = tool.object().Add<ToolsButton>();
  tools.backround = AddIcon(tool, "dot").object().Get<DistanceFieldSettings>();
  tools.foreground = AddIcon(tool, "pin").object().Get<DistanceFieldSettings>();
  int clicks = 0;
  tools.onClicked.Add([&] { ++clicks; });
  SetUpStage();

  hands.Click(middle);
  // The list must hold exactly this entry, so any other error logged up to here fails the test
  // too.
  EXPECT_THAT(game.log.errors, ElementsAre("Does not work outside webgl"));
  hands.Click(OnScreen(tool.object()));
  game.Wait(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(tools.foreground->object().localScale().z, 2, 0.01);
  EXPECT_EQ(fps.textComponent->text(), "60 FPS");
}

TEST(CornerImage, CutsItsGridForNarrowRectanglesMissingColumnsAndProgress) {
  struct Case {
    const char* name;
    float width, progress;
    bool rightColumn;
    std::vector<float> xs, us;
    size_t cells;
  };
  // A whole corner is 10 wide and starts 2.5 outside the rectangle, with u running from 1 outside
  // to 0 inside. At width 10 the corners meet at 5, so each shows 7.5 of its 10 and stops at u =
  // 0.25. Progress 0.975 cuts the right corner at 97.5, which is 5 of 10 into it, so u = 0.5. A
  // column without width has no cells: three columns of three rows give 9, two give 6, one gives
  // 3.
  const Case cases[] = {
      {"whole", 100, 1, true, {-2.5, 7.5, 92.5, 102.5}, {1, 0, 0, 1}, 9},
      {"no right column", 100, 1, false, {-2.5, 7.5, 100, 100}, {1, 0, 0, 1}, 6},
      {"narrow", 10, 1, true, {-2.5, 5, 5, 12.5}, {1, 0.25, 0.25, 1}, 6},
      {"narrow, left only", 5, 1, false, {-2.5, 5, 5, 5}, {1, 0.25, 0.25, 1}, 3},
      {"cut in the left corner", 100, 0.05f, true, {-2.5, 5, 5, 5}, {1, 0.25, 0.25, 0.25}, 3},
      {"cut in the middle", 100, 0.5f, true, {-2.5, 7.5, 50, 50}, {1, 0, 0, 0}, 6},
      {"cut in the right corner", 100, 0.975f, true, {-2.5, 7.5, 92.5, 97.5}, {1, 0, 0, 0.5}, 9},
      {"empty", 100, 0, true, {}, {}, 0},
  };
  const Sprite sprite{.textureSize = {32, 32}, .textureRect = {{0, 0}, {32, 32}}, .border = {0, 0, 8, 8}};
  TestEngine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CornerImage& image = engine.top.AddChild().Add<CornerImage>();
    image.rectTransform().Pin(Anchor::bottomLeft, {c.width, 40});
    image.SetSprite(&sprite);
    image.SetProgress(c.progress);
    std::ranges::fill(image.quadrants[2], c.rightColumn);

    std::vector<float> xs, us;
    // The first four vertices are one row of the grid from left to right; an empty image has none,
    // and the loop then leaves both lists empty.
    for (size_t i = 0; i < 4 && i < image.mesh().vertices.size(); ++i) {
      xs.push_back(image.mesh().vertices[i].position.x);
      us.push_back(image.mesh().vertices[i].uv0.x);
    }
    EXPECT_THAT(xs, Pointwise(FloatNear(1e-4), c.xs));
    EXPECT_THAT(us, Pointwise(FloatNear(1e-4), c.us));
    // Two triangles, so six indices, for each cell.
    EXPECT_EQ(image.mesh().indices.size(), c.cells * 6);
  }
}

}  // namespace
}  // namespace Isleforge
