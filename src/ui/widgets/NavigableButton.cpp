/*
 * Passes a submit to the button on the same object before its own listeners, and finds the point a
 * selector should rest on.
 */
#include "ui/widgets/NavigableButton.h"

#include "ui/widgets/BaseButton.h"

namespace Isleforge::Ui {

void NavigableButton::OnSubmit() {
  if (auto* button = object().Get<BaseButton>()) button->Click();
  onSubmit();
}

float2 NavigableButton::CenterIn(const RectTransform& frame) const {
  const RectTransform& target = RectTransform::Of(object().childCount() > 0 ? object().child(0) : object());
  return frame.WorldToLocal(target.worldRect().center());
}

}  // namespace Isleforge::Ui
