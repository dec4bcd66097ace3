/*
 * Moves a cursor by the left stick and turns button holds into edits while the menu state is
 * Gamepad. A frame moves the cursor before it picks, since a pick reads the cursor's position, and
 * what a step has left over at the field's edge pans the camera. A press goes through BeginHold,
 * whose success sets actionCount to 1; later frames of the hold go through KeepAdding or
 * KeepRemoving, which build up actionT and act again when it passes a threshold. disappearTime
 * decides when an idle cursor fades.
 */
#include "input/GamepadScreenCursor.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/InputPlayer.h"
#include "engine/scene/Runtime.h"
#include "graph/Graph.h"
#include "graph/Maker.h"
#include "input/HoverData.h"
#include "input/HoverHightlight.h"
#include "input/MasterClicker.h"
#include "input/OrbitalCamera.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr float diagonalsPerSecond = 0.4f;
constexpr float marginFraction = 0.2f;
constexpr float smallestPan = 0.01f;
constexpr double idleSeconds = 2;

// How fast `actionT` grows, a second.
constexpr float addRate = 16;
constexpr float secondAddRate = 3;
constexpr float removeRate = 8;

void PopWith(UpdateState& state, RectTransform& faded, RectTransform& scaled) {
  state.SubscribeScale(scaled.object(), UpdateState::Axis::XY, 0.5f, 1).Subscribe(*faded.object().Get<CanvasGroup>());
}

void MoveTo(RectTransform& rect, float2 screenPoint) { rect.object().SetPosition(float3(screenPoint, 0)); }

}  // namespace

void GamepadScreenCursor::OnSetup(UiMaster& uiMaster) {
  master = &uiMaster;
  master->SubscribeToMenuState([this](MenuState old, MenuState word) { OnMenuStateChange(old, word); });
  // A cursor left outside a field that has shrunk would pan the camera by the whole way back.
  field->onResized.Add([this] { MoveTo(*cursor, KeepInField(position())); });
  PopWith(visibleState, *cursor, *cursor);
  PopWith(arrowState, *arrow, *arrowScale);
  for (UpdateState* state : {&visibleState, &openState, &arrowState}) UiMaster::AddState(*state);
}

void GamepadScreenCursor::OnMenuStateChange(MenuState old, MenuState word) {
  SetEnabled(word == MenuState::Gamepad);
  openState.SetTargetBool(enabled());
  if (enabled()) {
    // A mouse that is elsewhere, or is not there at all, has no place to hand over.
    const bool takesOver = HasAny(old, MenuState::MouseAndTouch) && runtime().host.input.mouseInside;
    MoveTo(*cursor, KeepInField(takesOver ? master->masterClicker->pointerPosition : position()));
    StayVisible();
  } else {
    visibleState.SetTarget(0);
    arrowState.SetTarget(0);
    isAdding = false;
    // A hold that a menu broke into does not carry on from a pick that is out of date when the menu closes.
    actionCount = -1;
  }
}

float2 GamepadScreenCursor::position() const { return float2(cursor->object().position()); }

float2 GamepadScreenCursor::stick() const { return master->GetSmoothAxis2D("Left Stick X", "Left Stick Y"); }

// Scales with the screen and the frame time: on a 1920 by 1080 display the diagonal is about 2203
// pixels, so a full push covers about 881 a second.
float2 GamepadScreenCursor::StepFor(float2 stick) const {
  return stick * diagonalsPerSecond * glm::length(float2(runtime().host.display.size)) * Time::unscaledDeltaTime();
}

float2 GamepadScreenCursor::KeepInField(float2 point) const {
  const Rect area = field->worldRect();
  const float margin = marginFraction * std::min(area.width(), area.height());
  // Clamps to the field less its margin, then goes back toward the point by at most the margin,
  // which rounds the field's corners. In a 1000-pixel square from the origin the margin is 200:
  // (900, 500) stays, (1100, 500) becomes (1000, 500), and (1000, 1000) becomes about (941, 941).
  return MoveTowards(glm::clamp(point, area.min + margin, area.max - margin), point, margin);
}

void GamepadScreenCursor::Pan() {
  if (stick() != float2(0))
    master->orbitalCamera->PanCamera(float2(runtime().host.display.size) / 2.f, -StepFor(stick()));
}

void GamepadScreenCursor::OnFrame() {
  const InputPlayer& player = *master->player;
  const float2 push = stick();
  const bool moved = push != float2(0);
  // Move runs only with a push, and the arrow shows just while that pans the camera.
  arrowState.SetTargetBool(moved && Move(StepFor(push)));
  if (moved) StayVisible();
  if (Time::unscaledTime() > disappearTime) visibleState.SetTarget(0);

  isAdding = false;
  if (player.Held("Add")) {
    player.Pressed("Add") ? BeginHold(true) : KeepAdding(push);
  } else if (player.Held("Remove")) {
    player.Pressed("Remove") ? BeginHold(false) : KeepRemoving(moved);
  } else if (player.Pressed("Focus")) {
    Pick();
    master->orbitalCamera->Focus(master->hoverData()->pointerHitPos);
  } else {
    actionCount = -1;
    if (visibleState.targetBool()) {
      Pick();
      master->worldMaster->hoverHightlight->Draw();
    }
  }

  if (player.Pressed("Color Pick")) {
    // A hidden cursor has not picked since the camera last moved. Shown without a new time to fade, an idle cursor
    // would blink for one frame.
    if (!visibleState.targetBool()) Pick();
    StayVisible();
    master->masterClicker->ColorPick();
  }
}

bool GamepadScreenCursor::Move(float2 step) {
  const float2 wanted = position() + step;
  // With Panning held the cursor stays put, so the whole step turns into overflow and goes to the
  // camera.
  const float2 reached = master->player->Held("Panning") ? position() : KeepInField(wanted);
  const float2 overflow = reached - wanted;
  MoveTo(*cursor, reached);
  if (std::abs(overflow.x) <= smallestPan && std::abs(overflow.y) <= smallestPan) return false;

  master->orbitalCamera->PanCamera(reached, overflow);
  MoveTo(*arrow, reached);
  // Overflow points back from the wanted spot, so its negative is the way the push went.
  arrow->object().SetLocalRotation(AngleAxis(std::atan2(-overflow.y, -overflow.x) * radToDeg, Axis::forward));
  return true;
}

void GamepadScreenCursor::StayVisible() {
  disappearTime = Time::unscaledTime() + idleSeconds;
  visibleState.SetTarget(1);
}

void GamepadScreenCursor::Pick() { master->hoverData()->SetHover(position(), master->maker()->actionId); }

void GamepadScreenCursor::CountAction() {
  ++actionCount;
  actionT = 0;
}

void GamepadScreenCursor::BeginHold(bool adds) {
  actionCount = 0;
  disappearTime = Time::unscaledTime() + idleSeconds;
  Pick();
  // A failed click leaves actionCount at 0, so the rest of the hold does nothing until the button
  // is pressed again.
  if (adds ? !master->masterClicker->AddClick() : !master->masterClicker->RemoveClick()) return;
  adds ? master->hoverData()->JumpForwardOnAdd() : master->hoverData()->OnGamepadRemove();
  CountAction();
  // Only the first action of a hold shows the cursor: one that the camera's turning has hidden stays hidden.
  StayVisible();
}

void GamepadScreenCursor::KeepAdding(float2 push) {
  if (actionCount <= 0) return;
  isAdding = true;
  disappearTime = Time::unscaledTime() + idleSeconds;
  const float rate = addRate * (glm::length(push) + 0.1f);
  // The second block takes at least a third of a second, so a short press lays just one. After
  // that a full push grows actionT by 17.6 a second, and a stick at rest by 1.6, which is a block
  // every 0.625 s.
  actionT += Time::unscaledDeltaTime() * (actionCount == 1 ? std::min(rate, secondAddRate) : rate);

  HoverData& hover = *master->hoverData();
  hover.GamepadAddMove(position(), push, actionT);
  // actionT goes on growing while there is no valid cell, and GamepadAddMove widens its search by
  // it.
  if (!hover.validAdd || actionT <= 1) return;
  if (master->graph()->CheckVoxel(hover.dstHexPos(), hover.dstHeight)) return Log::Error("Last check failed");
  if (!master->masterClicker->AddClick()) return;
  hover.OnGamepadMoveAdd();
  CountAction();
}

void GamepadScreenCursor::KeepRemoving(bool sweeping) {
  if (actionCount <= 0) return;
  disappearTime = Time::unscaledTime() + idleSeconds;
  actionT += removeRate * Time::unscaledDeltaTime();
  Pick();
  // At 8 a second this leaves an eighth of a second between removals while the cursor moves, and
  // half a second while it rests.
  if (actionT <= (sweeping ? 1 : 4) || !master->masterClicker->RemoveClick()) return;
  master->hoverData()->OnGamepadRemove();
  CountAction();
}

}  // namespace Isleforge::Ui
