/*
 * Fits the menu to the screen and decides which cards hold a picture. A change of dimensions sets
 * the grid's columns and scale and picks the focus layout, while the height of the scrolled object
 * waits behind gridSizeDirty until MaybeUpdateGridRectSize runs. ShowCardsInSight then works from
 * the laid-out world rectangles.
 */
#include <bit>

#include "engine/canvas/CanvasSystem.h"
#include "persistence/SaveCamera.h"
#include "persistence/SaveSystem.h"
#include "persistence/menu/SaveMenu.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/BetterScrollRect.h"

namespace Isleforge::Ui {
namespace {

/// In rows beyond the edges of the view. A picture is kept a little farther out than it is fetched.
constexpr float showingReach = 0.6f, keepingReach = 1.6f;

// Only ever shrinks: a layout of 800 by 1000 in a room of 600 by 900 gets min(0.75, 0.9) = 0.75,
// and a smaller one stays at 1.
float ShrinkInto(RectTransform& layout, const RectTransform& room) {
  const float2 fit = room.size() / layout.size();
  const float scale = Clamp01(std::min(fit.x, fit.y));
  layout.object().SetLocalScale({scale, scale, 1});
  return scale;
}

}  // namespace

void SaveMenu::SnapScrolls() { cardsListScrollRect->normPosTarget.y = cardsListScrollRect->normPosCurrent.y = 1; }

void SaveMenu::OnDimensionsChange() {
  cardsListScrollRect->SetEnabled(true);
  SetGridRect();
  SetFocusFrameScale();
}

void SaveMenu::OnScenePostProcess(bool, TargetPlatform platform) {
  constexpr float copyButtonHeight = 54;
  if (Overlaps(platform, TargetPlatform::ClipboardSaves)) return;
  // Each run takes the height off again, so this must happen once per scene.
  for (RectTransform* rect : {tallFocusFrame, tallFocusButtonContainer})
    rect->SetHeight(rect->size().y - copyButtonHeight);
  focusCopy->object().SetActive(false);
}

CardGrid SaveMenu::cardGrid() const { return {saveSystem().validMetaSaveCount, grid->columnCount()}; }

void SaveMenu::SetGridRect() {
  const float width = gridSizeScaling->parent()->size().x;
  grid->SetColumnCount(FloorToInt(width / grid->cellSize.x));
  // Stretches whole columns over the width: 1000 with cells of 300 gives 3 columns and a scale of
  // 1.11. Other columns mean other rows, hence the dirty flag.
  const float scale = width / (grid->columnCount() * grid->cellSize.x);
  gridSizeScaling->object().SetLocalScale({scale, scale, 1});
  gamepadCursor->rectTransform().SetSizeDelta(grid->cellSize);
  gridSizeDirty = true;
}

void SaveMenu::MaybeUpdateGridRectSize() {
  if (!std::exchange(gridSizeDirty, false)) return;
  const float rowHeight = grid->cellSize.y * gridSizeScaling->object().localScale().y;
  // The parent lies outside the scaling, so the row height has to include it. An empty grid keeps
  // one row's height.
  gridSizeScaling->parent()->SetHeight(std::max(1, cardGrid().rows()) * rowHeight);
  emptyNotice->SetActive(cardGrid().count == 0);
}

void SaveMenu::SetFocusFrameScale() {
  const float tallScale = ShrinkInto(*tallFocusFrame, *focusFrame);
  // On a tie, as when both fit unshrunk, the tall layout wins.
  const bool tall = tallScale >= ShrinkInto(*wideFocusFrame, *focusFrame);
  tallFocusFrame->object().SetActive(tall);
  wideFocusFrame->object().SetActive(!tall);
  focusButtonContainer->object().SetParent((tall ? tallFocusButtonContainer : wideFocusButtonContainer)->object());
  focusButtonContainer->Fill();
}

void SaveMenu::ShowCardsInSight() {
  CanvasSystem::Of(*this).FlushLayout();
  const Rect view = cardsListScrollRect->rectTransform().parent()->worldRect();
  // The menu's own zoom is left out, so that opening it does not ask for one size after another.
  const float pixelsPerUnit = object().lossyScale().x * gridSizeScaling->object().localScale().x;

  // Decoding takes a millisecond or two: one picture is always done, and more while the frame has time.
  bool mayDecode = true;
  for (int i = 0; i < saveCardContainer->object().childCount(); ++i) {
    // Every child of the container must be a SaveCard.
    SaveCard& card = *saveCardContainer->object().child(i).Get<SaveCard>();
    // The focused card is left alone until the focus view has fully closed.
    if (&card == focusedCard && focusCardState.current() + focusCardState.target() > 0) continue;
    const Rect cell = card.rectTransform().worldRect();
    // Negative for a cell that overlaps the view. With rows of 200, a cell 60 beyond the edge
    // gives 0.3 and is fetched, 200 gives 1 and merely keeps its picture, 400 gives 2 and loses
    // it.
    const float rowsOutside = std::max(view.min.y - cell.max.y, cell.min.y - view.max.y) / cell.height();
    const bool inSight = card.object().activeSelf() && rowsOutside < showingReach;
    card.baseButton->object().SetActive(inSight);

    const unsigned pixels = std::max(1, CeilToInt(card.image->rectTransform().size().x * pixelsPerUnit));
    // Powers of two keep small changes of size from decoding again: 300 pixels and 400 both ask
    // for 512, if the cap allows.
    const int side = std::min<int>(std::bit_ceil(pixels), SaveCamera::saveTexSize);
    if (!card.object().activeSelf() || rowsOutside > keepingReach) {
      card.metaSave->SetThumbnailSide(0);
    } else if (inSight && mayDecode && card.metaSave->thumbnailSide() != side) {
      card.metaSave->SetThumbnailSide(side);
      mayDecode = KeepGoing();
    }
  }
}

}  // namespace Isleforge::Ui
