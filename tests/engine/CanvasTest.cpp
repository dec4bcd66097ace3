/*
 * Drives a canvas on a 1280 by 720 screen with simulated hands and checks layout, pointer events,
 * rebuilding, text and typing. Probes on scene objects append what they are told to one shared
 * list of lines, which a test takes and empties with `Heard` after a group of actions. Layout and
 * text are read back directly, in some tests after a frame has run.
 */
#include <gmock/gmock.h>

#include "app/ui/common/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/render/RenderDevice.h"
#include "support/Hands.h"

namespace Isleforge {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes down the presses and the hovering that reach its object.
struct PressProbe : Component, IPressHandler, IHoverHandler {
  explicit PressProbe(Lines& heard) : heard(heard) {}
  void Note(const char* what) { heard.push_back(object().name + " " + what); }
  void OnPointerDown(PointerEvent&) override { Note("down"); }
  void OnPointerUp(PointerEvent&) override { Note("up"); }
  void OnPointerClick(PointerEvent&) override { Note("click"); }
  void OnPointerEnter(PointerEvent&) override { Note("enter"); }
  void OnPointerExit(PointerEvent&) override { Note("exit"); }
  Lines& heard;
};

// Has no press handlers, so a press on a child stays with the child while drags and scrolling can
// come up to this object.
struct DragProbe : Component, IDragHandler, IScrollHandler {
  explicit DragProbe(Lines& heard) : heard(heard) {}
  void OnBeginDrag(PointerEvent& event) override { heard.push_back(fmt::format("begin {}", event.pointerId)); }
  void OnEndDrag(PointerEvent&) override { heard.push_back("end"); }
  void OnScroll(PointerEvent& event) override { heard.push_back(fmt::format("scroll {}", event.scrollDelta.y)); }
  Lines& heard;
};

struct CanvasTest : testing::Test {
  CanvasTest() { canvas.object().Add<EventSystem>(); }

  RectTransform& AddButton(RectTransform& parent) {
    RectTransform& button = parent.AddChild("button").Pin(Anchor::center, {100, 100});
    MakeCatcher(button);
    button.object().Add<PressProbe>(heard);
    return button;
  }
  Lines Heard() { return std::exchange(heard, {}); }

  // Declared before the engine and so destroyed after it: a probe that is told something during
  // shutdown still has a list to write to.
  Lines heard;
  TestEngine engine;
  Hands hands{engine};
  Canvas& canvas = engine.top.AddChild("Canvas").Add<Canvas>();
  RectTransform& screen = canvas.rectTransform();
  CanvasSystem& canvases = CanvasSystem::Of(canvas);
  const float2 middle{640, 360};
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsThroughScaleAndResizing) {
  RectTransform& inset = screen.AddChild("inset").Fill(10, 20, 30, 40);
  RectTransform& corner = inset.AddChild("corner").Pin(Anchor::topRight, {50, 60}, {-5, -5});
  EXPECT_EQ(corner.worldRect(), (Rect{{1195, 615}, {1245, 675}}));

  canvas.SetScaleFactor(2);
  engine.host.Resize({800, 600});
  engine.Frames(1);
  // The margins scale with the canvas: 10 and 20 become 20 and 40 pixels, and the far edges lie at
  // 800 - 60 and 600 - 80.
  EXPECT_EQ(inset.worldRect(), (Rect{{20, 40}, {740, 520}}));
  EXPECT_EQ(corner.worldRect(), (Rect{{630, 390}, {730, 510}}));

  corner.object().SetPosition({700, 500, 0});
  // World positions are in pixels, anchored ones in canvas units. The inset's top right is {740,
  // 520}, so {700, 500} is {-40, -20} away, and the scale of 2 halves that.
  EXPECT_EQ(corner.anchoredPosition(), float2(-20, -10));
}

TEST_F(CanvasTest, NestedColumnsCloseUpWhenARowGoes) {
  RectTransform& outer = AddColumn(screen, "outer", 10);
  RectTransform& inner = AddColumn(outer, "inner", 5);
  RectTransform& first = AddRow(inner, "first", 40);
  AddRow(inner, "second", 20);
  RectTransform& last = AddSplitRow(outer, "last", 30);
  last.AddChild("left");
  RectTransform& right = last.AddChild("right");
  engine.Frames(1);
  // The inner column is 40 + 5 + 20 = 65 high, so the last row starts 65 + 10 below the top, at
  // 645. Its halves are 637 wide with a gap of 6, which puts the right one at 643.
  EXPECT_EQ(right.worldRect(), (Rect{{643, 615}, {1280, 645}}));

  first.object().SetActive(false);
  engine.Frames(1);
  EXPECT_EQ(outer.size().y, 60);
  EXPECT_EQ(last.worldRect().max.y, 690);
}

TEST_F(CanvasTest, AClickNeedsPressAndReleaseOnOneObject) {
  AddButton(screen);
  hands.Click(middle);
  EXPECT_THAT(Heard(), ElementsAre("button enter", "button down", "button up", "button click"));

  hands.Set(MouseButton::Left, true);
  hands.MoveTo({10, 10});
  hands.Set(MouseButton::Left, false);
  // The release goes to the object that took the press even though the pointer has left it, but no
  // click follows.
  EXPECT_THAT(Heard(), ElementsAre("button down", "button exit", "button up"));
}

TEST_F(CanvasTest, AParentTakesThePressOverOnlyBeyondTheDragThreshold) {
  RectTransform& list = screen.AddChild("list");
  list.object().Add<DragProbe>(heard);
  AddButton(list);
  // Both distances stay inside the button, whose edge is 50 units away, so the threshold alone
  // decides between click and drag. The finger's own number 5 reaches the handlers as pointer 0.
  const auto swipe = [&](float distance) {
    hands.Send(HostEvent::Finger{5, TouchPhase::Began, middle});
    hands.Send(HostEvent::Finger{5, TouchPhase::Moved, middle + float2(distance, 0)});
    hands.Send(HostEvent::Finger{5, TouchPhase::Ended, middle + float2(distance, 0)});
    return Heard();
  };
  EXPECT_THAT(swipe(9), ElementsAre("button enter", "button down", "button up", "button click", "button exit"));
  EXPECT_THAT(swipe(11), ElementsAre("button enter", "button down", "begin 0", "button up", "end", "button exit"));

  hands.MoveTo(middle);
  hands.Send(HostEvent::Wheel{{0, -2}});
  EXPECT_THAT(Heard(), ElementsAre("button enter", "scroll -2"));
}

TEST_F(CanvasTest, MasksAndGroupsKeepThePointerOff) {
  RectTransform& window = screen.AddChild("window").Pin(Anchor::center, {20, 20});
  window.object().Add<RectMask>();
  CanvasGroup& group = window.object().Add<CanvasGroup>();
  SceneObject& button = AddButton(window).object();
  EXPECT_EQ(canvases.Raycast(middle), &button);
  // This point is inside the button, which reaches 50 units, but outside the window, which reaches
  // 10 and clips the hit.
  EXPECT_EQ(canvases.Raycast(middle + 30.f), nullptr);
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(canvases.Raycast(middle), nullptr);
}

TEST_F(CanvasTest, HandlersMayBeSwitchedOffOrDestroyedUnderThePointer) {
  SceneObject& button = AddButton(screen).object();
  hands.MoveTo(middle);
  button.Get<PressProbe>()->SetEnabled(false);
  engine.Frames(1);
  button.Get<PressProbe>()->SetEnabled(true);
  hands.Set(MouseButton::Left, true);
  // Switching the probe off counts as leaving, and switching it on makes the resting pointer enter
  // again before the press.
  EXPECT_THAT(Heard(), ElementsAre("button enter", "button exit", "button enter", "button down"));

  button.Destroy();
  engine.Frames(1);
  hands.Set(MouseButton::Left, false);
  // A button destroyed during a press hears an exit, then neither the release nor a click.
  EXPECT_THAT(Heard(), ElementsAre("button exit"));
}

TEST_F(CanvasTest, NothingIsRebuiltAtRestAndEveryChangeIsSeen) {
  RectTransform& panel = AddPanel(screen, "panel");
  CanvasGroup& group = panel.object().Add<CanvasGroup>();
  Text& text = AddText(panel, "Quay");
  UiImage& icon = AddIcon(panel, "sun");
  engine.runtime.drawing = true;
  // Two frames first let earlier changes settle, so that a new revision comes from `change` alone.
  const auto rebuilds = [&](FunctionRef<void()> change) {
    engine.Frames(2);
    const int before = canvases.revision();
    change();
    engine.Frames(1);
    return canvases.revision() != before;
  };
  EXPECT_FALSE(rebuilds([&] { hands.SlideTo(middle); }));
  EXPECT_TRUE(rebuilds([&] { text.SetText("Pier"); }));
  EXPECT_TRUE(rebuilds([&] { group.SetAlpha(0.5f); }));
  EXPECT_TRUE(rebuilds([&] { icon.object().SetSiblingIndex(0); }));
  for (const float x : {5, 9}) EXPECT_TRUE(rebuilds([&] { panel.SetAnchoredPosition({x, 0}); }));

  engine.machine.device->stats = {};
  engine.Frames(1);
  EXPECT_EQ(engine.machine.device->stats.drawCalls, 1);
}

TEST_F(CanvasTest, TextWrapsAtBlanksAndShrinksToFit) {
  Text& text = AddText(screen, "Hafen und Straße", {.size = 20, .lineSpacing = 1});
  const float oneLine = text.contentSize().x;
  text.rectTransform().Pin(Anchor::center, {oneLine * 0.7f, 100});
  text.SetStyle({.size = 20, .wrap = true, .lineSpacing = 1});
  EXPECT_EQ(text.contentSize().y, 40);
  EXPECT_LE(text.contentSize().x, oneLine * 0.7f);

  text.SetStyle({.size = 20, .minSize = 8});
  // Without wrapping the line must fit 0.7 of its width, and 20 * 0.7 = 14 is above the minimum of
  // 8.
  EXPECT_NEAR(text.fittedSize(), 14, 0.5);
  // Broken UTF-8: a three-byte character cut after two bytes, then two bytes that cannot start
  // one.
  text.SetText("\xE2\x82 \xFF\x80");
  EXPECT_FALSE(text.mesh().vertices.empty());
}

TEST_F(CanvasTest, TextIsKerned) {
  Text& text = AddText(screen, "", {.size = 100});
  const auto width = [&](const std::string& letters) {
    text.SetText(letters);
    return text.contentSize().x;
  };
  // What the pair loses against its letters set alone: widths of 60 and 50 and a pair of 100 would
  // give -10.
  const auto kerning = [&](const std::string& a, const std::string& b) { return width(a + b) - width(a) - width(b); };
  for (const auto& [a, b] : {std::pair{"T", "o"}, {"A", "V"}, {"Г", "о"}}) {
    EXPECT_LT(kerning(a, b), -2) << a << b;
    EXPECT_GT(kerning(a, b), -25) << a << b;
  }
  EXPECT_NEAR(kerning("H", "H"), 0, 0.01f);
  EXPECT_EQ(width("T\no"), std::max(width("T"), width("o")));
}

TEST_F(CanvasTest, GlyphsLandOnWholePixelsAtAnyScale) {
  // An inset of 3.3 is no whole number of pixels at these scales, 3.3 * 1.37 being about 4.5, so
  // the glyphs themselves have to be moved onto the grid.
  Text& text = AddText(screen.AddChild("odd").Fill(3.3f), "Причал", Theme::centered);
  for (const float scale : {1.f, 1.37f, 3.f}) {
    canvas.SetScaleFactor(scale);
    const std::vector<UiVertex>& vertices = text.mesh().vertices;
    ASSERT_EQ(vertices.size(), 6u * 4);
    for (const UiVertex& vertex : vertices) {
      const float2 pixel = text.rectTransform().LocalToWorld(vertex.position);
      EXPECT_LT(glm::distance(pixel, glm::round(pixel)), 0.01f);
    }
    EXPECT_NEAR((vertices[1].position.y - vertices[0].position.y) * scale, 0.78f * Theme::centered.size * scale, 2);
  }
}

TEST_F(CanvasTest, AnInputFieldEditsCommitsAndCancels) {
  InputField& field = AddInputField(screen.AddChild("place").Pin(Anchor::center, {200, 40}), "field");
  field.SetText("old");
  field.onEndEdit.Add([&] { heard.push_back(field.text()); });

  hands.Click(middle);
  // The typed text replaces "old". Left puts the caret before the b, and Backspace takes the whole
  // é, two bytes long, which leaves "ab".
  hands.Send(HostEvent::Text{"aéb"});
  EXPECT_TRUE(canvases.typing());
  hands.Tap(Key::Left);
  hands.Tap(Key::Backspace);
  hands.Tap(Key::Return);
  EXPECT_THAT(Heard(), ElementsAre("ab"));

  hands.Click(middle);
  hands.Send(HostEvent::Text{"lost"});
  hands.Tap(Key::Escape);
  // Escape also ends the edit and calls the listener, with the text from before it.
  EXPECT_THAT(Heard(), ElementsAre("ab"));

  field.digitsOnly = true;
  hands.Click(middle);
  hands.Send(HostEvent::Text{"1x2"});
  hands.Click({5, 5});
  hands.Send(HostEvent::Text{"3"});
  EXPECT_THAT(Heard(), ElementsAre("12"));
  EXPECT_FALSE(canvases.typing());
  EXPECT_THAT(engine.log.errors, IsEmpty());
}

}  // namespace
}  // namespace Isleforge
