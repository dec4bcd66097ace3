/*
 * Shows the maker's undo and redo counts and runs its commands on a click or a long hold. The
 * maker's queue event feeds the counts. A press fills that button's Hold and enables the
 * component, so that OnFrame can repeat the command; with neither button down, OnFrame switches
 * the component off again.
 */
#include "ui/hud/UndoRedoButtons.h"

#include "engine/core/Time.h"
#include "graph/Maker.h"
#include "ui/widgets/ButtonLooks.h"
#include "ui/widgets/NavigableButton.h"
#include "utility/NumberStrings.h"

namespace Isleforge::Ui {
namespace {

constexpr float secondsBeforeRepeating = 1;
constexpr float kickScale = 0.95f;

void ShowCount(Text& text, BaseButton& button, int count) {
  text.SetText(count > 0 ? std::string_view(NumberStrings::Get(count)) : "-");
  button.SetDisabled(count <= 0);
}

}  // namespace

void UndoRedoButtons::OnQueueChange(int undoCount, int redoCount) {
  ShowCount(*undoSteps, *undoButton, undoCount);
  ShowCount(*redoSteps, *redoButton, redoCount);
}

// Must run before OnSetup, which reads master. The counts start out as none.
void UndoRedoButtons::OnStart(UiMaster& uiMaster) {
  master = &uiMaster;
  OnQueueChange(0, 0);
}

void UndoRedoButtons::OnSetup(UiMaster&) {
  Maker& maker = *master->maker();
  maker.onQueueChange.Add([this](int undoCount, int redoCount) { OnQueueChange(undoCount, redoCount); });
  Bind(*undoButton, undoHold, &Maker::UndoCommand);
  Bind(*redoButton, redoHold, &Maker::RedoCommand);

  NavigableButton& entry = *object().Get<NavigableButton>();
  entry.onHorizontal.Add([&maker](int, float axis) { axis > 0 ? maker.HoldRedo() : maker.HoldUndo(); });
  entry.onSubmit.Add([&maker] { maker.UndoCommand(); });
}

void UndoRedoButtons::OnFrame() {
  // If both are held, only undo repeats.
  if (undoHold.isDown) {
    Repeat(*undoButton, undoHold, &Maker::HoldUndo);
  } else if (redoHold.isDown) {
    Repeat(*redoButton, redoHold, &Maker::HoldRedo);
  } else {
    SetEnabled(false);
  }
}

void UndoRedoButtons::Bind(BaseButton& button, Hold& hold, Command command) {
  button.onButtonDownChange.Add([this, &hold](bool down) {
    // A notice that changes nothing is dropped, as it would otherwise restart the wait.
    if (std::exchange(hold.isDown, down) == down) return;
    SetEnabled(true);
    if (down) hold = {.isDown = true, .repeatTime = Time::unscaledTime() + secondsBeforeRepeating};
  });
  button.onClickAction.Add([this, &button, &hold, command] {
    // A click that comes while the button still counts as down, after repeats, is dropped, so the
    // hold does not take one step more.
    if (!hold.isDown || !hold.hasRepeated) Run(button, command);
  });
}

void UndoRedoButtons::Repeat(BaseButton& button, Hold& hold, Command command) {
  // The time is not moved on after a repeat. Pressed at 10.0, the command is called in every frame
  // once the clock is past 11.0, and its result tells whether a step was taken.
  if (Time::unscaledTime() <= hold.repeatTime) return;
  hold.hasRepeated = true;
  Run(button, command);
}

/// A step that is taken gives the button a kick.
void UndoRedoButtons::Run(BaseButton& button, Command command) {
  // The command comes first, so a step that leaves the button disabled gives no kick.
  if (!(master->maker()->*command)() || button.disabled()) return;
  StandardButton& look = *button.object().Get<StandardButton>();
  // Kicks build on the current scale: 1 goes to 0.95, and a second kick before it recovers gives
  // about 0.90.
  for (UpdateState* scale : {&look.scaleXY, &look.scaleZ}) scale->SetCurrent(scale->current() * kickScale);
}

}  // namespace Isleforge::Ui
