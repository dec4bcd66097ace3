#pragma once

#include "engine/canvas/PointerEvent.h"
#include "engine/canvas/Text.h"

namespace Engine {

struct RawInput;

/// One line of text that the player can edit. A click gives it the keyboard with all of the text selected; Return, Tab
/// or a press elsewhere ends the edit, and Escape takes it back.
class InputField : public CanvasElement, public IPressHandler {
 public:
  /// The caret and the selection are children of the label, with their pivots at the left.
  InputField(Text& label, RectTransform& caret, RectTransform& selection)
      : label(&label), caret(&caret), selection(&selection) {}

  const std::string& text() const { return label->text(); }
  /// Raises no event.
  void SetText(std::string_view text);
  bool editing() const { return hasKeyboard; }
  void BeginEdit();
  void EndEdit();

  void OnPointerClick(PointerEvent& event) override;
  void OnEnable() override { ShowCaret(); }
  void OnDisable() override { EndEdit(); }

  Text* const label;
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

  RectTransform* const caret;
  RectTransform* const selection;
  std::string textBefore;
  size_t cursor = 0;
  bool allSelected = false;
  bool hasKeyboard = false;
};

}  // namespace Engine
