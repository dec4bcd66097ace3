/*
 * Three independent looks that subscribe to the BaseButton on their object, which must exist, and
 * turn its changes into targets of animated values. Those values in turn drive scale, colour or
 * alpha. The event carries only the state, so each look reads the disabled flag from the button.
 */
#include "ui/widgets/ButtonLooks.h"

#include "ui/shapes/DistanceField.h"

namespace Isleforge::Ui {
namespace {

struct Squash {
  float xy, z;
};

constexpr Squash resting{1, 1};
constexpr Squash pressed{0.98f, 0.95f};
constexpr Squash hovered{1.02f, 1.2f};
constexpr float disabledScale = 0.94f;

}  // namespace

void StandardButton::OnSetup(UiMaster&) {
  scaleZ.SubscribeScale(object(), UpdateState::Axis::Z, 0, 1).SnapTo(object().localScale().z);
  scaleXY.SubscribeScale(object(), UpdateState::Axis::XY, 0, 1).SnapTo(object().localScale().x);
  UiMaster::AddState(scaleZ);
  UiMaster::AddState(scaleXY);

  BaseButton& button = *object().Get<BaseButton>();
  button.Subscribe([this, &button](BaseButton::State state) { ShowState(state, button.disabled()); });
  button.onClickAction.Add([this] {
    // Sets the current value, not the target, so the button jumps to the squashed size and then
    // eases back.
    scaleXY.SetCurrent(pressed.xy);
    scaleZ.SetCurrent(pressed.z);
  });
  button.PushState();
}

void StandardButton::ShowState(BaseButton::State state, bool disabled) {
  const Squash squash = state == BaseButton::State::Pressed              ? pressed
                        : state == BaseButton::State::Hover && !disabled ? hovered
                                                                         : resting;
  // Pressed wins even while disabled: xy then goes to 0.98 * 0.94 = 0.9212 and z to 0.95.
  scaleXY.SetTarget(squash.xy * (disabled ? disabledScale : 1));
  scaleZ.SetTarget(squash.z);
}

void DisableableButton::OnStart(UiMaster&) {
  if (!background) return;
  // Must be taken before Show first recolours the background, or a faded colour would count as the
  // original.
  bgColor0 = background->color();
  bgColor1 = {float3(glm::dot(float3(bgColor0), {0.2f, 0.7f, 0.1f})), bgColor0.a};
}

void DisableableButton::OnSetup(UiMaster&) {
  disabledState.Subscribe([this](float amount) { Show(amount); });
  BaseButton& button = *object().Get<BaseButton>();
  button.Subscribe([this, &button](BaseButton::State) { disabledState.SetTargetBool(button.disabled()); });
  UiMaster::AddState(disabledState);
}

void DisableableButton::Show(float amount) {
  if (icon) {
    icon->SetFill(1 - amount);
    // At an amount of 1 the rim keeps 0.3, though fill and shadow are at 0.
    icon->SetOutline(Lerp(0.3f, 1.f, 1 - amount));
    icon->SetShadow(1 - amount);
  }
  if (text) text->SetAlpha(Lerp(1.f, 0.5f, amount));
  if (background) background->SetColor(Lerp(bgColor0, bgColor1, amount));
}

void ButtonHighlight::OnSetup(UiMaster& uiMaster) {
  // Set before subscribing, since BaseButton calls its listener at once and Refresh reads this.
  master = &uiMaster;
  hoverState.Subscribe([this, fullAlpha = glow.color().a](float hover) { glow.SetAlpha(fullAlpha * hover); });
  UiMaster::AddState(hoverState);
  uiMaster.SubscribeToMenuState([this](MenuState, MenuState) { Refresh(); });
  object().Get<BaseButton>()->Subscribe([this](BaseButton::State) { Refresh(); });
}

void ButtonHighlight::OnPointerEnter(PointerEvent&) {
  hovered = true;
  Refresh();
}

void ButtonHighlight::OnPointerExit(PointerEvent&) {
  hovered = false;
  Refresh();
}

// Hover is tracked apart from the button's state, which drops to None on release even with the
// pointer still over it.
void ButtonHighlight::Refresh() {
  hoverState.SetTargetBool(hovered && master && !HasAny(master->menuState, MenuState::Gamepad) &&
                           !object().Get<BaseButton>()->disabled());
}

}  // namespace Isleforge::Ui
