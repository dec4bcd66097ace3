// What the monkey does with its hands, and to its machine.

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "graph/Graph.h"
#include "persistence/TextSaveAlphabet.h"
#include "support/Hands.h"
#include "support/endurance/Monkey.h"
#include "ui/UiMaster.h"

namespace Isleforge {
namespace {

using namespace HostEvent;

constexpr int fingerCount = 4;
// Beyond either of these limits BuildAWhile only removes, which keeps the town from growing for as
// long as the monkey plays.
constexpr int grownCornerCount = 200;
constexpr int grownHeight = 20;

// The control must have a parent. Controls that share both names share one count of presses.
std::string ControlName(const SceneObject& control) { return control.parent()->name + "/" + control.name; }

/// All that is on show and takes presses or drags.
std::vector<const SceneObject*> Controls(const UiMaster& ui) {
  std::vector<const SceneObject*> controls;
  ui.object().ForEachInChildren<RectTransform>(Inactive::Skip, [&](const RectTransform& rect) {
    // An object that handles both presses and drags is listed once, and inactive branches are
    // skipped altogether.
    if (rect.object().Get<IPressHandler>() || rect.object().Get<IDragHandler>()) controls.push_back(&rect.object());
  });
  return controls;
}

}  // namespace

// Draws one gesture by weight, counts it under its name and runs it. Hold may call this again
// halfway through a press, so a gesture must cope with another one running inside it.
void Monkey::MakeGesture() {
  struct Kind {
    Gesture gesture;
    int weight;
    const char* name;
  };
  static constexpr Kind kinds[] = {
      {&Monkey::ClickTown, 50, "click the town"},
      {&Monkey::PressControl, 30, "press a control"},
      {&Monkey::Browse, 6, "browse the menus"},
      {&Monkey::Drag, 8, "drag"},
      {&Monkey::TurnWheel, 12, "turn the wheel"},
      {&Monkey::Pinch, 3, "pinch"},
      {&Monkey::PressKey, 20, "press a key"},
      {&Monkey::Type, 3, "type"},
      {&Monkey::PressGamepad, 25, "press a gamepad button"},
      {&Monkey::PushStick, 8, "push a stick"},
      {&Monkey::BuildByGamepad, 6, "build by gamepad"},
      {&Monkey::Rewind, 10, "rewind"},
      {&Monkey::StrayEvent, 8, "stray"},
      {&Monkey::Resize, 2, "resize"},
      {&Monkey::FillClipboard, 3, "fill the clipboard"},
      {&Monkey::UpsetStorage, 3, "upset storage"},
      {&Monkey::ChangeSpeed, 3, "change speed"},
      {&Monkey::Pause, 8, "pause"},
      {&Monkey::BuildAWhile, 10, "build a while"},
  };
  int total = 0;
  for (const Kind& kind : kinds) total += kind.weight;
  // The weights add up to 218. A draw of 60 becomes 10 after the first kind and -20 after the
  // second, so a control is pressed.
  int drawn = Below(total);
  for (const Kind& kind : kinds) {
    if ((drawn -= kind.weight) >= 0) continue;
    ++tally.gestures[kind.name];
    return (this->*kind.gesture)();
  }
}

// Draws one of 1001 evenly spaced values, both ends included: from 0 to 2 they lie 0.002 apart.
float Monkey::Between(float low, float high) { return Lerp(low, high, static_cast<float>(Below(1001)) / 1000); }

// Braces evaluate from left to right, so x is drawn before y.
float2 Monkey::PointIn(const Rect& area) { return {Between(area.min.x, area.max.x), Between(area.min.y, area.max.y)}; }

/// Now and then just outside the window, as in a drag.
float2 Monkey::AnyPoint() { return PointIn({float2(-20), float2(machine.host.display.size) + 20.f}); }

float2 Monkey::TownPoint() {
  const auto corners = world().graph->corners();
  // One point in eight ignores the corners, so open water and the menus get their share too.
  if (corners.empty() || OneIn(8)) return AnyPoint();
  const Corner& corner = corners[Below(corners.size())];
  // Aims somewhere along the column. With a last voxel at height 3 the range is 0 to 4, and a
  // corner without voxels is aimed at on the ground.
  const float top = corner.voxels().empty() ? 0 : corner.voxels().back().height + 1.f;
  const float2 point = OnScreen(corner.object().position() + Axis::up * Between(0, top));
  // A corner may lie out of view, and then the nearest point on the window's edge is used.
  return glm::clamp(point, float2(0), float2(machine.host.display.size));
}

// Five presses in six are let go at once, and the rest last up to two seconds.
double Monkey::HoldSeconds() { return OneIn(6) ? Between(0, 2) : 0; }

void Monkey::Send(Any event) {
  machine.host.Push(std::move(event));
  ++tally.inputs;
  // In a hurry only about half the events get a frame of their own, so the others pile up and
  // arrive together.
  if (!hurried || OneIn(2)) Step();
}

// Both events are made by the caller beforehand, so the release matches the press even if a
// gesture in between plugs in another gamepad.
void Monkey::Hold(Any down, Any up, double seconds) {
  Send(std::move(down));
  // The inner gesture may hold something and nest again, but at one chance in twenty the depth
  // stays small.
  if (OneIn(20)) MakeGesture();
  Wait(seconds);
  Send(std::move(up));
}

/// With the left button or a finger.
void Monkey::Stroke(float2 from, float2 to, double seconds) {
  const bool touch = OneIn(3);
  const auto move = [&](float2 point) { Send(touch ? Any(Finger{0, TouchPhase::Moved, point}) : MouseMove{point}); };
  const Any down = touch ? Any(Finger{0, TouchPhase::Began, from}) : MouseButtonChange{MouseButton::Left, true};
  const Any up = touch ? Any(Finger{0, TouchPhase::Ended, to}) : MouseButtonChange{MouseButton::Left, false};
  // A mouse button event carries no position, so the pointer has to be there first. A finger
  // brings its own.
  if (!touch) move(from);
  // For a drag the press goes out here, followed by moves to 30% and 60% of the way. For a click
  // this is skipped and Hold sends the press.
  if (from != to) {
    Send(down);
    for (const float share : {0.3f, 0.6f}) move(Lerp(from, to, share));
  }
  // In a drag the last move takes the place of the press, so the pointer rests at its goal for the
  // given time before the release.
  Hold(from == to ? down : touch ? Any(Finger{0, TouchPhase::Moved, to}) : MouseMove{to}, up, seconds);
}

void Monkey::PlugIn() {
  // Each new gamepad gets an id that has not been used before, so late events for an old one
  // cannot reach it.
  if (machine.host.input.gamepads.empty()) Send(GamepadPlug{++gamepadId, true, "Gamepad"});
}

void Monkey::ClickTown() {
  const float2 point = TownPoint();
  // Of sixteen clicks about twelve go this way, with the left button or a finger. Of the other
  // four, three use the right button and one the middle.
  if (!OneIn(4)) return Stroke(point, point, HoldSeconds());
  const MouseButton button = OneIn(4) ? MouseButton::Middle : MouseButton::Right;
  Send(MouseMove{point});
  Hold(MouseButtonChange{button, true}, MouseButtonChange{button, false}, HoldSeconds());
}

/// Brisk clicks, most of them adding, so that towns get to grow between all the rest; but not without end.
void Monkey::BuildAWhile() {
  const auto menusAreShut = [this] { return world().uiMaster->menuState == MenuState::MouseAndTouch; };
  for (int clicks = Below(60); clicks > 0; --clicks) {
    Send(MouseMove{TownPoint()});
    // Tested after each move, because a click may have opened a menu and the next ones would land
    // there instead of in the town.
    if (!menusAreShut()) return;
    const bool grown = world().graph->corners().size() > grownCornerCount || world().graph->boundsHeight > grownHeight;
    // While the town is small one click in five removes. Once it has grown all of them do, until
    // it is back within the limits.
    const MouseButton button = grown || OneIn(5) ? MouseButton::Right : MouseButton::Left;
    for (const bool down : {true, false}) Send(MouseButtonChange{button, down});
  }
}

/// Of a few that the pointer can hit, it takes the one that it has pressed least, and so works its way into every menu.
void Monkey::PressControl() {
  const UiMaster& ui = *world().uiMaster;
  const std::vector<const SceneObject*> controls = Controls(ui);
  int* fewestPresses = nullptr;
  float2 point{0};
  // Gives up after 30 tries and stops at three controls within reach, since many are covered or
  // scrolled out of view.
  for (int tries = 0, reached = 0; tries < 30 && reached < 3 && !controls.empty(); ++tries) {
    const SceneObject& control = *controls[Below(controls.size())];
    const float2 aim = PointIn(control.Get<RectTransform>()->worldRect());
    const SceneObject* hit = ui.eventSystem->Raycast(aim);
    // The raycast tells what a press at this point would really hit. Unless that is the control or
    // something inside it, the control is covered there.
    if (!hit || !hit->IsWithin(control)) continue;
    ++reached;
    // Indexing enters a control with a count of 0 as soon as it is reached, even if another one is
    // pressed in the end. Adding to a std::map moves no entries, so fewestPresses stays valid.
    int& presses = tally.presses[ControlName(control)];
    // On equal counts the first one found is kept.
    if (fewestPresses && presses >= *fewestPresses) continue;
    fewestPresses = &presses;
    point = aim;
  }
  if (!fewestPresses) return;
  ++*fewestPresses;
  // One press in eight turns into a drag of up to 150 pixels each way, for sliders and scrolling
  // lists.
  Stroke(point, OneIn(8) ? point + PointIn({float2(-150), float2(150)}) : point, OneIn(4) ? Between(0, 3) : 0);
}

/// Press after press, with time for what each opens to appear.
void Monkey::Browse() {
  for (int presses = Below(20); presses > 0; --presses) {
    OneIn(6) ? TurnWheel() : PressControl();
    Wait(0.3);
  }
}

void Monkey::Drag() {
  const float2 from = AnyPoint();
  // Half the drags use the left button or a finger. The others take any button, the middle and
  // right ones included.
  if (OneIn(2)) return Stroke(from, AnyPoint(), 0);
  const auto button = MouseButton(Below(static_cast<int>(MouseButton::Count)));
  Send(MouseMove{from});
  Send(MouseButtonChange{button, true});
  Send(MouseMove{AnyPoint()});
  // The second move stands in for the press, so now and then another gesture starts with the
  // button still down.
  Hold(MouseMove{AnyPoint()}, MouseButtonChange{button, false}, 0);
}

// One turn in twenty is a hundred times stronger, up to 600 instead of 6.
void Monkey::TurnWheel() { Send(Wheel{{Between(-1, 1), Between(-6, 6) * (OneIn(20) ? 100 : 1)}}); }

void Monkey::Pinch() {
  // Gives two to four fingers.
  const int fingers = 2 + Below(fingerCount - 1);
  const float2 start = AnyPoint();
  // Every finger goes through one phase before any begins the next, so they are all down at the
  // same time.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}) {
    // Fingers on one and the same spot are the awkward case.
    for (int finger = 0; finger < fingers; ++finger) Send(Finger{finger, phase, OneIn(4) ? start : AnyPoint()});
  }
}

void Monkey::PressKey() {
  static constexpr Key favourites[] = {Key::Escape, Key::Escape, Key::Return, Key::Backspace, Key::Up,
                                       Key::Down,   Key::Left,   Key::Right,  Key::W,         Key::F};
  // Half the presses come from the favourites, where Escape stands twice and so gets a fifth of
  // them.
  const Key key = OneIn(2) ? favourites[Below(std::size(favourites))] : Key(Below(static_cast<int>(Key::Count)));
  const bool control = OneIn(8);
  // Control goes down before the key and up after it, so that the pair can act as a shortcut.
  if (control) Send(KeyChange{Key::LeftControl, true});
  Hold(KeyChange{key, true}, KeyChange{key, false}, HoldSeconds());
  if (control) Send(KeyChange{Key::LeftControl, false});
}

void Monkey::Type() {
  // Among them are a number too large for 32 bits, characters of several bytes, bytes that are not
  // valid UTF-8, a path and format placeholders.
  static constexpr const char* texts[] = {"1", "0", "64", "99999999999", "-", "ä漢🙂", "\xff\xc3", "../", "{}%s"};
  Send(HostEvent::Text{texts[Below(std::size(texts))]});
}

void Monkey::PressGamepad() {
  PlugIn();
  const auto button = OneIn(4) ? GamepadButton::South : GamepadButton(Below(static_cast<int>(GamepadButton::Count)));
  Hold(GamepadButtonChange{gamepadId, button, true}, GamepadButtonChange{gamepadId, button, false}, HoldSeconds());
}

void Monkey::PushStick() {
  PlugIn();
  const auto axis = GamepadAxis(Below(static_cast<int>(GamepadAxis::Count)));
  // Triggers go from 0 to 1 and sticks from -1 to 1. The comparison relies on the triggers coming
  // after the stick axes in the enum.
  const float value = Between(axis >= GamepadAxis::LeftTrigger ? 0 : -1, 1);
  Hold(GamepadAxisChange{gamepadId, axis, value}, GamepadAxisChange{gamepadId, axis, 0}, Between(0, 0.6f));
}

void Monkey::BuildByGamepad() {
  PlugIn();
  const GamepadButton button = OneIn(3) ? GamepadButton::East : GamepadButton::South;
  Send(GamepadButtonChange{gamepadId, button, true});
  // Counts down to 0 inclusive, which makes one to four pushes, all while the button is held.
  for (int pushes = Below(4); pushes >= 0; --pushes) PushStick();
  Send(GamepadButtonChange{gamepadId, button, false});
}

/// A long run of undos, and then of redos.
void Monkey::Rewind() {
  // Z is released before Y goes down, and each is held for up to two seconds of game time.
  for (const Key key : {Key::Z, Key::Y}) Hold(KeyChange{key, true}, KeyChange{key, false}, Between(0, 2));
}

/// Half a gesture, or one that no hand would make.
void Monkey::StrayEvent() {
  const bool down = OneIn(2);
  switch (Below(7)) {
    case 0: return Send(MouseButtonChange{MouseButton(Below(3)), down});
    case 1: return Send(Finger{Below(fingerCount), TouchPhase(Below(5)), AnyPoint()});
    case 2: return Send(KeyChange{Key(Below(static_cast<int>(Key::Count))), down});
    // A new gamepad may join one that is already there, and gamepadId then names the newer one.
    // Unplugging takes the id given out last.
    case 3: return Send(down ? GamepadPlug{++gamepadId, true, "Another"} : GamepadPlug{gamepadId, false, ""});
    case 4: return Send(MouseLeave{});
    case 5: return Hold(Focus{false}, Focus{true}, HoldSeconds());
    // Sends nothing. The hurry lasts until it is drawn again or until the next rest ends it.
    default: hurried = !hurried;
  }
}

void Monkey::Resize() {
  static constexpr int2 sizes[] = {{1280, 720}, {720, 1280}, {3840, 2160}, {320, 240}, {1, 1}, {2000, 3}, {3, 900}};
  // Half the windows are of ordinary size, from 200 by 200 to 2199 by 1399. The rest come from the
  // list, with its extremes of 1 by 1 and of a few pixels' height or width.
  const int2 size = OneIn(2) ? int2{200 + Below(2000), 200 + Below(1200)} : sizes[Below(std::size(sizes))];
  machine.host.Resize(size, OneIn(2) ? 96 : Between(50, 600));
}

/// With a town, a damaged town or rubbish, for the next paste.
void Monkey::FillClipboard() {
  static constexpr const char* towns[] = {"03-row", "05-towers", "07-courtyard", "09-bridge", "11-afloat", "village"};
  // The reference is to the clipboard itself, so the damage below is done in place.
  std::string& text = machine.host.clipboard = SampleText(towns[Below(std::size(towns))]);
  switch (Below(6)) {
    // Cuts the text off anywhere, even to nothing. Three draws in six leave it whole.
    case 0: return text.resize(Below(text.size()));
    // Swaps in a character of the save alphabet, so the text still looks like a town but may
    // describe an impossible one. The next case allows any byte, which may not belong to the
    // alphabet at all.
    case 1: text[Below(text.size())] = TextSaveAlphabet::alphabet[Below(64)]; return;
    case 2: text[Below(text.size())] = static_cast<char>(Below(256)); return;
    default: return;
  }
}

void Monkey::UpsetStorage() {
  // Set before anything can fail, so that CheckLog accepts storage errors from now until the end
  // of the next rest.
  storageUpset = true;
  const int passing = Below(6);
  // Lets zero to five operations pass before the trouble starts. One time in four it then goes on
  // until the next rest calls StopFailing.
  machine.files.FailAfter(passing, OneIn(4) ? MemoryFileSystem::forever : Below(4));
}

/// A slow stopwatch reading cuts the budgeted work into many frames, so that input lands in the middle of it.
void Monkey::ChangeSpeed() {
  // A value listed twice is twice as likely, here and below, so a third of the draws give 0.1
  // seconds a frame.
  static constexpr double frameSteps[] = {1. / 60, 1. / 30, 0.05, 0.1, 0.1, 0.5};
  static constexpr double readingSteps[] = {2e-6, 2e-5, 2e-5, 3e-4};
  machine.clock.frameStep = frameSteps[Below(std::size(frameSteps))];
  machine.clock.readingStep = readingSteps[Below(std::size(readingSteps))];
}

void Monkey::Pause() { Wait(Between(0, 1)); }

}  // namespace Isleforge
