/*
 * Runs an editing session on a label: a click opens it, a handler on the input phase turns typed
 * text and keys into edits, and leaving it removes the handler and raises the end event. The text
 * itself lives in the label; kept here are the cursor, a byte offset that is moved by whole
 * characters, and a flag for the selection, which covers all of the text or none. Insertions and
 * deletions both pass through Erase, so a selection gives way to either.
 */
#include "engine/canvas/text/InputField.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

bool Continues(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void InputField::SetText(std::string_view text) {
  label->SetText(text);
  cursor = text.size();
}

void InputField::BeginEdit() {
  // Setting the flag within the test makes a second call do nothing, so the handler is added once
  // and `textBefore` keeps the text from the start of the edit.
  if (!live() || std::exchange(hasKeyboard, true)) return;
  textBefore = text();
  cursor = text().size();
  allSelected = true;
  runtime().On(Phase::Input).Add(this, [this] { ReadKeys(runtime().host.input); });
  ShowCaret();
}

void InputField::EndEdit() {
  // The flag falls before the event is raised, so a listener that ends the edit again returns
  // here.
  if (!std::exchange(hasKeyboard, false)) return;
  runtime().On(Phase::Input).Remove(this);
  ShowCaret();
  onEndEdit();
}

void InputField::OnPointerClick(PointerEvent& event) {
  const auto* group = object().GetInParents<CanvasGroup>();
  if (group && !group->interactable) return;
  if (!hasKeyboard) return BeginEdit();

  const float x = label->rectTransform().WorldToLocal(event.position).x;
  // Stops at the first character whose middle lies right of the click: for one that spans 10 to
  // 20, a click at 14 lands before it and one at 16 goes on.
  for (MoveCursor(0); cursor < text().size(); MoveCursor(Neighbor(1))) {
    if (x < (label->CaretX(cursor) + label->CaretX(Neighbor(1))) / 2) break;
  }
}

void InputField::ReadKeys(const RawInput& input) {
  CanvasSystem::Of(*this).NoteTyping();
  const auto pressed = [&](Key key) { return input.keys[key].pressed; };
  const bool control = input.keys[Key::LeftControl].held || input.keys[Key::RightControl].held;

  Insert(input.typedText);
  if (control && pressed(Key::A)) allSelected = true;
  if (control && pressed(Key::V)) Insert(runtime().host.ClipboardText());
  if (pressed(Key::Backspace)) Erase(Neighbor(-1), cursor);
  if (pressed(Key::Delete)) Erase(cursor, Neighbor(1));
  if (pressed(Key::Left)) MoveCursor(allSelected ? 0 : Neighbor(-1));
  if (pressed(Key::Right)) MoveCursor(allSelected ? text().size() : Neighbor(1));
  if (pressed(Key::Home)) MoveCursor(0);
  if (pressed(Key::End)) MoveCursor(text().size());
  if (pressed(Key::Escape)) SetText(textBefore);
  ShowCaret();

  const bool done = pressed(Key::Return) || pressed(Key::KeypadEnter) || pressed(Key::Tab) || pressed(Key::Escape);
  if (done || PressedElsewhere(input)) EndEdit();
}

bool InputField::PressedElsewhere(const RawInput& input) const {
  const Rect area = rectTransform().worldRect();
  if (std::ranges::any_of(input.mouseButtons, &ButtonState::pressed) && !area.Contains(input.mousePosition))
    return true;
  return std::ranges::any_of(input.touches, [&](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !area.Contains(touch.position);
  });
}

void InputField::Insert(std::string_view typed) {
  std::string allowed(typed);
  // Bytes of multi-byte characters are 0x80 or more and pass as unsigned; line breaks and tabs are
  // dropped.
  std::erase_if(allowed, [this](uint8_t byte) { return digitsOnly ? byte < '0' || byte > '9' : byte < ' '; });
  if (allowed.empty()) return;
  // The empty range removes just the selection, which has to go before the length is measured.
  Erase(cursor, cursor);
  if (text().size() + allowed.size() > maxBytes) return;
  label->SetText(std::string(text()).insert(cursor, allowed));
  cursor += allowed.size();
}

/// Erases the selection instead, if there is one.
void InputField::Erase(size_t from, size_t to) {
  label->SetText(allSelected ? "" : std::string(text()).erase(from, to - from));
  MoveCursor(allSelected ? 0 : from);
}

void InputField::MoveCursor(size_t byte) {
  cursor = byte;
  allSelected = false;
}

// In the bytes C3 A9 61, a step right from 0 skips the continuation byte and gives 2. At the end
// of the text in that direction the cursor's own place comes back, which makes a range to be
// erased empty.
size_t InputField::Neighbor(int direction) const {
  const size_t end = direction < 0 ? 0 : text().size();
  size_t byte = cursor;
  if (byte != end) byte += direction;
  while (byte != end && Continues(text()[byte])) byte += direction;
  return byte;
}

void InputField::ShowCaret() {
  const bool blinkedOn = std::fmod(Time::unscaledTime(), 1) < 0.6;
  caret->object().SetActive(hasKeyboard && !allSelected && blinkedOn);
  selection->object().SetActive(hasKeyboard && allSelected);
  if (!hasKeyboard) return;
  const auto moveTo = [](RectTransform& mark, float x) {
    mark.object().SetLocalPosition({x, mark.object().localPosition().y, 0});
  };
  moveTo(*caret, label->CaretX(cursor));
  moveTo(*selection, label->CaretX(0));
  selection->SetWidth(label->CaretX(text().size()) - label->CaretX(0));
}

}  // namespace Engine
