#pragma once

#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/canvas/text/Text.h"

namespace Engine {

struct RawInput;

/// One line of text that the player can edit. A click gives it the keyboard with all of the text selected; Return, Tab
/// or a press elsewhere ends the edit, and Escape takes it back.
class InputField : public CanvasElement, public IPressHandler {
 public:
  const std::string& text() const { return label->text(); }
  /// Raises no event.
  void SetText(std::string_view text);
  bool editing() const { return hasKeyboard; }
  void BeginEdit();
  void EndEdit();

  void OnPointerClick(PointerEvent& event) override;
  void OnFirstFrame() override { ShowCaret(); }
  void OnDisable() override { EndEdit(); }

  Text* label = nullptr;
  /// Children of the label, with their pivots at the left.
  RectTransform* caret = nullptr;
  RectTransform* selection = nullptr;
  size_t maxBytes = 256;
  bool digitsOnly = false;

  Event<> onEndEdit;

 private:
  void ReadKeys(const RawInput& input);
  bool PressedElsewhere(const RawInput& input) const;
  void Insert(std::string_view typed);
  void Erase(size_t from, size_t to);
  void MoveCursor(size_t byte);
  size_t Neighbor(int direction) const;
  void ShowCaret();

  std::string textBefore;
  size_t cursor = 0;
  bool allSelected = false;
  bool hasKeyboard = false;
};

}  // namespace Engine
