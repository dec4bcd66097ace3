/*
 * Runs the credits screen: opening and closing, the player's scrolling, and a drift that goes down
 * and up by itself. Open resets the position and the drift, and from the next frame on OnFrame
 * measures the list, reads the controls and then drifts if the rest is over. Both the player and
 * the drift move the scroll rectangle's target through ScrollBy. The lists themselves are built
 * earlier, when the scene is processed.
 */
#include "ui/menus/CreditsMenu.h"

#include <span>

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/InputPlayer.h"
#include "engine/scene/Runtime.h"
#include "ui/menus/CreditsData.h"
#include "ui/menus/SideMenu.h"
#include "ui/overlays/Dim.h"
#include "ui/overlays/MenuMusic.h"
#include "ui/widgets/BetterScrollRect.h"

namespace Isleforge::Ui {
namespace {

// Seconds.
constexpr float pauseAtOpening = 2;
constexpr float pauseAtEnds = 5;
constexpr float pauseAfterPlayer = 10;

constexpr float stickSpeed = 0.35f;

// Each line becomes a new sibling with the pattern's anchors, size, style and colour. The pattern
// is destroyed only after the last copy, and the caller's pointer is cleared with it, so a pattern
// can be expanded just once.
void ExpandPattern(Text*& pattern, std::span<const char* const> lines) {
  const RectTransform& shape = pattern->rectTransform();
  for (const char* line : lines) {
    RectTransform& rect = shape.parent()->AddChild(line);
    Text& text =
        rect.SetAnchors(shape.anchorMin(), shape.anchorMax()).SetSizeDelta(shape.sizeDelta()).object().Add<Text>();
    text.SetStyle(pattern->style());
    text.SetColor(pattern->color());
    text.SetText(line);
  }
  std::exchange(pattern, nullptr)->object().Destroy();
}

}  // namespace

// Everything but the speed returns to its default: downwards, towards 0. The old speed serves
// until the list has been measured again.
void CreditsMenu::AutoScroll::OnOpen() {
  *this = {.isActive = true, .speed = speed};
  ResetTimer(pauseAtOpening);
}

void CreditsMenu::AutoScroll::ResetTimer(float seconds) { time = Time::unscaledTime() + seconds; }

// The two must turn together, or the drift would move away from its goal and never arrive.
void CreditsMenu::AutoScroll::ChangeDirection() {
  targetPosition = 1 - targetPosition;
  direction = -direction;
}

void CreditsMenu::Open() {
  openState.SetTarget(1);
  master->dim->SetState(Dim::State::Dark);
  master->sideMenu->Close();
  // Both are set, so that the list starts at the top and does not glide there from where it was
  // left.
  scrollRect->normPosTarget.y = scrollRect->normPosCurrent.y = 1;
  autoScroll.OnOpen();
  openingFrame = Time::frameCount() + 1;
  menuMusic->StartPlaying();
}

void CreditsMenu::Close() {
  Hide();
  master->sideMenu->Open();
  menuMusic->StopPlaying(1);
}

void CreditsMenu::Hide() {
  openState.SetTarget(0);
  master->dim->SetState(Dim::State::Clear);
}

bool CreditsMenu::MaybeUpdateScreenSize() {
  const int2 size = runtime().host.display.size;
  return std::exchange(oldScreenSize, size) != size;
}

void CreditsMenu::MaybeAdaptAutoScrollSpeed() {
  // Opened in frame 100, openingFrame is 101 and the measuring falls in frame 102. After that only
  // a new screen size brings it back.
  const bool due = openingFrame < Time::frameCount() && !autoScroll.speedIsSet;
  if (!due && !MaybeUpdateScreenSize()) return;
  // The scrollable size is read next and must reflect the present layout.
  CanvasSystem::Of(*this).FlushLayout();
  // A range of 1600 gives about 0.041, so one way takes some 24 seconds. Ranges under about 1367
  // get 0.035, those over about 1953 get 0.05.
  autoScroll.speed = std::clamp(scrollRect->GetScrollableSize().y * 0.0000256f, 0.035f, 0.05f);
  autoScroll.speedIsSet = true;
}

void CreditsMenu::OnScenePostProcess(bool, TargetPlatform) {
  ExpandPattern(vantorHouseText, CreditsData::vantorHouse);
  ExpandPattern(specialThanksText, CreditsData::specialThanks);
  ExpandPattern(firstNamesText, CreditsData::firstNames);
}

void CreditsMenu::OnSetup(UiMaster& uiMaster) {
  master = &uiMaster;
  master->AddMenuStateState(openState, MenuState::Credits);
  openState.Subscribe(*object().Get<CanvasGroup>()).SubscribeScale(object(), UpdateState::Axis::XY, 1.05f, 1);
  UiMaster::AddState(openState);

  // A drag stops the drift until it ends, while a scroll only puts it off.
  scrollRect->onBeginDrag.Add([this] { autoScroll.isActive = false; });
  scrollRect->onEndDrag.Add([this] { ResumeLater(); });
  scrollRect->onScroll.Add([this] { autoScroll.ResetTimer(pauseAfterPlayer); });
  // Notes the size now, so that the first comparison does not take it for a change.
  MaybeUpdateScreenSize();
}

void CreditsMenu::OnFrame() {
  // The press that opened it must not close it.
  if (!openState.targetBool() || Time::frameCount() < openingFrame) return;
  MaybeAdaptAutoScrollSpeed();
  Controls();
  if (Time::unscaledTime() >= autoScroll.time) Drift();
}

void CreditsMenu::Controls() {
  const InputPlayer& player = *master->player;
  // A full push covers the list in about 3 seconds. The drift stays off until the stick is
  // released.
  if (const float axis = player.GetAxis("UiVertical"); std::abs(axis) > 0.1f) {
    ScrollBy(-axis * stickSpeed);
    autoScroll.isActive = false;
  }
  if (player.Pressed("UiCancel") || player.Pressed("UiSubmit")) {
    // Unlike Hide, this brings the side menu back.
    Close();
  } else if (player.Pressed("Toggle Menu")) {
    Hide();
  }
  if (player.Released("UiVertical") || player.Released("UiVertical", InputPlayer::Direction::Negative)) ResumeLater();
}

void CreditsMenu::ResumeLater() {
  autoScroll.isActive = true;
  autoScroll.ResetTimer(pauseAfterPlayer);
}

void CreditsMenu::Drift() {
  // While the player holds the list, the rest is just renewed each time it runs out.
  if (autoScroll.isActive) {
    // ScrollBy clamps to 0 and 1, so the target does reach an end exactly. The drift then turns
    // and rests there.
    const bool arrived = std::abs(scrollRect->normPosTarget.y - autoScroll.targetPosition) < 1e-6f;
    if (!arrived) return ScrollBy(autoScroll.direction * autoScroll.speed);
    autoScroll.ChangeDirection();
  }
  autoScroll.ResetTimer(pauseAtEnds);
}

/// `amount` is for a whole second.
void CreditsMenu::ScrollBy(float amount) {
  scrollRect->normPosTarget.y = Clamp01(scrollRect->normPosTarget.y + amount * Time::unscaledDeltaTime());
}

}  // namespace Isleforge::Ui
