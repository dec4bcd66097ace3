/*
 * Shows a notice by hiding its neighbours, raising the target of its fade and setting a countdown
 * that OnFrame runs down while the notice drifts. OnStart must come before the first showing, as
 * it records the position and colour that later showings go back to. Hiding disables the component
 * and leaves the fade to openState.
 */
#include "ui/widgets/SimpleMessage.h"

#include "engine/core/Time.h"
#include "engine/locale/Localizer.h"
#include "ui/shapes/CornerImage.h"

namespace Isleforge::Ui {

void SimpleMessage::ShowMessage(std::string_view message, float time) {
  Localizer::Of(text->object()).SetTerm("");
  text->SetText(message);
  Show(defaultColor, time);
}

void SimpleMessage::ShowTerm(std::string_view term, const Color& color, float time) {
  Localizer::Of(text->object()).SetTerm(term);
  Show(color, time);
}

void SimpleMessage::SetParam(const std::string& param, std::string value) {
  Localizer::Of(text->object()).SetParam(param, std::move(value));
}

void SimpleMessage::SetBackgroundColor(const Color& color) {
  for (CornerImage* background : backgrounds) background->SetColor(color);
}

void SimpleMessage::OnStart(UiMaster&) {
  startPos = rectTransform().anchoredPosition();
  defaultColor = backgrounds.front()->color();
}

void SimpleMessage::OnSetup(UiMaster&) {
  openState.Subscribe(*object().Get<CanvasGroup>());
  UiMaster::AddState(openState);
}

void SimpleMessage::OnFrame() {
  constexpr float2 drift{-3, 0};
  timer -= Time::unscaledDeltaTime();
  rectTransform().SetAnchoredPosition(rectTransform().anchoredPosition() + drift * Time::unscaledDeltaTime());
  if (timer < 0) Hide();
}

void SimpleMessage::Hide() {
  SetEnabled(false);
  openState.SetTarget(0);
}

void SimpleMessage::Show(const Color& color, float time) {
  // Neighbours go first, so a notice that is in its own list still ends up shown.
  for (SimpleMessage* neighbour : neighbours) neighbour->Hide();
  openState.SetTarget(1);
  SetEnabled(true);
  timer = time;
  SetBackgroundColor(color);
  // A change of size has the text, and whatever fits itself to it, laid out again.
  text->rectTransform().SetSizeDelta(text->rectTransform().sizeDelta() + 1.f);
  // Undoes the drift of the last showing; without this, repeated notices would start further and
  // further left.
  rectTransform().SetAnchoredPosition(startPos);
}

}  // namespace Isleforge::Ui
