/*
 * Plays the menus with scripted mouse and gamepad input, and clicks only where the event system's
 * raycast really lands. A click lets the menus settle, looks the object up, scrolls it into reach
 * and then presses. Side menu entries build on that, or on gamepad taps with the selection checked
 * after each. Texts that do not show in full are found by reading the scene alone.
 */
#include "support/Menus.h"

#include <stdexcept>

#include "engine/canvas/pointer/EventSystem.h"
#include "engine/canvas/text/Text.h"
#include "ui/menus/SideMenu.h"
#include "ui/menus/SideMenuNavigator.h"
#include "ui/widgets/BetterScrollRect.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

constexpr double settleSeconds = 0.7;

bool InReach(const SceneObject& target) {
  const SceneObject* hit = UiMaster::instance->eventSystem->Raycast(OnScreen(target));
  // A hit on anything inside the target counts as well as one on the target itself.
  return hit && hit->IsWithin(target);
}

void ScrollTo(TestEngine& engine, const SceneObject& target) {
  constexpr int maxNotches = 60;
  const auto* scroll = target.GetInParents<BetterScrollRect>();
  Hands hands(engine);
  // A target outside any scroll rect has a null `scroll`, and is left where it is.
  for (int notch = 0; scroll && notch < maxNotches && !InReach(target); ++notch) {
    const float2 middle = scroll->rectTransform().parent()->worldRect().center();
    hands.MoveTo(middle);
    // Each notch goes by the side of the middle on which the target lies, so an overshoot turns
    // back.
    hands.Send(HostEvent::Wheel{{0, OnScreen(target).y > middle.y ? 1 : -1}});
    engine.Wait(settleSeconds);
  }
}

}  // namespace

void ClickButton(TestEngine& engine, UiPath path, double holdSeconds, MouseButton button) {
  engine.Wait(settleSeconds);
  const SceneObject& target = FindUi(path);
  ScrollTo(engine, target);
  if (!InReach(target)) throw std::runtime_error("The pointer cannot reach " + target.name);
  Hands(engine).Click(OnScreen(target), button, holdSeconds);
}

void ClickSideEntry(TestEngine& engine, std::string_view name, double holdSeconds) {
  // The tab is out of sight until the mouse has taken over from a gamepad.
  Hands(engine).SlideTo(float2(engine.host.display.size) / 2.f);
  if (!UiMaster::instance->sideMenu->openState.targetBool()) ClickButton(engine, {"Side Menu", "Menu"});
  ClickButton(engine, {"Side Menu", "Sheet", name}, holdSeconds);
}

void SelectSideEntry(TestEngine& engine, std::string_view name) {
  if (!UiMaster::instance->sideMenu->openState.targetBool()) {
    Hands(engine).Tap(GamepadButton::Start);
    engine.Wait(settleSeconds);
  }
  const auto& navigator = *FindUi({"Side Menu"}).GetInChildren<SideMenuNavigator>(Inactive::Include);
  for (size_t step = 0; navigator.selectedButton->object().name != name; ++step) {
    // With 5 buttons this throws after 6 taps, one more than the list has entries.
    if (step > navigator.navigableButtons.size()) throw std::runtime_error(fmt::format("No entry is named {}", name));
    Hands(engine).Tap(GamepadButton::Up);
    engine.Frames(2);
  }
}

void AwaitWorldSwitch(TestEngine& engine) {
  engine.RunUntil([&master = *UiMaster::instance] {
    return !HasAny(master.menuState, MenuState::Loading) && master.worldMaster->state == WorldMaster::State::Done;
  });
  engine.Frames(1);
}

std::vector<std::string> UnreadableTexts(const SceneObject& root) {
  constexpr float slack = 0.5f;
  std::vector<std::string> unreadable;
  root.ForEachInChildren<Text>(Inactive::Skip, [&](Text& text) {
    // Height gets more slack than width: at a fitted size of 16, a text may stand 8 over in
    // height, but only 0.5 in width.
    const bool overflows = text.contentSize().x > text.rectTransform().size().x + slack ||
                           text.contentSize().y > text.rectTransform().size().y + text.fittedSize() / 2;
    if (overflows || text.lacksGlyphs()) unreadable.push_back(text.text());
  });
  return unreadable;
}

}  // namespace Isleforge
