/*
 * Animates a button by scaling its two shapes in depth. Pointer events and the public flags only
 * set booleans or a starting value; OnFrame eases a float toward each flag and derives heights,
 * offset and cutoff from those floats.
 */
#include "ui/aids/ToolsButton.h"

#include "engine/core/Time.h"

namespace Isleforge::Ui {
namespace {

constexpr float raised = 1.2f;
constexpr float flat = 0.9f;

void SetHeight(const Component& shape, float height) {
  shape.object().SetLocalScale({float2(shape.object().localScale()), height});
}

// Moves the value toward 1 or 0 by a share that depends on the time passed, so the pace is the
// same at any frame rate.
void Ease(float& value, bool flag, float speed) {
  value = Lerp(flag ? 1.f : 0.f, value, std::exp(-speed * Time::deltaTime()));
}

}  // namespace

void ToolsButton::Setup() {
  Graphic& back = *backround->object().Get<Graphic>();
  Graphic& front = *foreground->object().Get<Graphic>();
  back.SetColor(Lerp(back.color(), front.color(), 0.5f));
  front.SetColor(back.color());
  SetHeight(*foreground, raised);
  SetHeight(*backround, flat);
}

void ToolsButton::OnPointerUp(PointerEvent&) {
  // The click counts on release, and only if the pointer has not left the button.
  if (hovered && !disabled) onClicked();
  hovered = true;
  down = false;
}

void ToolsButton::OnFrame() {
  Ease(hoverLerp, hovered, 16);
  Ease(downLerp, down, 16);
  Ease(selectedLerp, selected, 16);
  Ease(disabledLerp, disabled, 24);

  const float lifted = Lerp(raised + 0.8f * hoverLerp, flat, disabledLerp) + 0.2f * selectedLerp;
  // Blending toward flat again removes the lift of a selected button: hovered and selected gives
  // 2.2, but fully disabled gives 0.9 whatever the other flags are.
  SetHeight(*foreground, Lerp(lifted, flat, disabledLerp));
  SetHeight(*backround, flat + 0.1f * hoverLerp + 0.1f * selectedLerp);
  for (DistanceFieldSettings* shape : {backround, foreground}) {
    shape->object().SetLocalPosition({0, -downLerp, 0});
    shape->SetCutoff(0.5f - 0.1f * hoverLerp);
  }
}

}  // namespace Isleforge::Ui
