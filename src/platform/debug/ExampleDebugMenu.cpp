/*
 * Builds a small menu on the first frame, then reads the keys and draws the menu on each later
 * call. The gui made in OnFirstFrame must exist before OnFrame uses it.
 */
#include "platform/debug/ExampleDebugMenu.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"

using namespace VantorStudios::VantorSDK;

void ExampleDebugMenu::OnFirstFrame() {
  gui = &ImmediateGui::AddTo(object(), skin);
  menu.AddLabel({"some", "path", "label"});
  menu.AddLabel({"other", "path1", "label"});
  menu.AddLabel({"other", "path2", "label1"});
  // The slash form reaches the same "path2" sub-menu as the list form above.
  menu.AddLabel("other/path2/label2");
  menu.AddButton([] { Log::Info("button #1"); }, {"some", "path", "button"});
  // The button's callback shares the field, so it logs the text as it stands when pressed.
  const auto field = menu.AddTextField("default value", {"other", "text input", "field"});
  menu.AddButton([field] { Log::Info("text: {}", field->Value); }, {"other", "text input", "button"});
}

void ExampleDebugMenu::OnFrame() {
  // A text field uses the arrows, Return and Escape itself: one press must not also walk or close the menu.
  if (!gui->typing()) ReadKeys();
  gui->Begin();
  menu.Draw(*gui);
  gui->End();
}

void ExampleDebugMenu::ReadKeys() {
  static constexpr std::pair<Key, void (DebugMenu::*)()> commands[] = {
      {Key::Up, &DebugMenu::Up},     {Key::Down, &DebugMenu::Down},     {Key::Right, &DebugMenu::Right},
      {Key::Left, &DebugMenu::Left}, {Key::Return, &DebugMenu::Submit}, {Key::Escape, &DebugMenu::Toggle}};
  for (const auto& [key, command] : commands) {
    // At most one command runs per frame; if several keys are pressed, the earliest in the table
    // wins.
    if (runtime().host.input.keys[key].pressed) return (menu.*command)();
  }
}
