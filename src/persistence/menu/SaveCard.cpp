/*
 * Ties a card in the save menu to its stored town's entry. Setup starts the card's widgets and
 * subscribes to the menu and the entry; from then on the entry's events move, show or hide the
 * card, clicks go to the menu, and the card fades as the focused view comes up.
 */
#include "persistence/menu/SaveCard.h"

#include "persistence/MetaSave.h"
#include "persistence/menu/SaveMenu.h"
#include "ui/shapes/DistanceField.h"
#include "ui/widgets/BaseButton.h"

namespace Isleforge::Ui {

void SaveCard::Setup(UiMaster& master) {
  if (std::exchange(hasBeenEnabled, true)) return;
  // Cards are made after the rest of the interface has been set up.
  const auto widgets = object().GetAllInChildren<UiMaster::IUiSetup>(Inactive::Include);
  // Every widget is started before the first is set up, hence two loops.
  for (UiMaster::IUiSetup* widget : widgets) widget->OnStart(master);
  for (UiMaster::IUiSetup* widget : widgets) widget->OnSetup(master);

  SaveMenu& menu = *master.saveMenu;
  menu.focusCardState.Subscribe([this](float focus) { Recede(focus); });
  baseButton->onClick.Add([this, &menu] { menu.Clicked(*this); });

  image->SetTexture(metaSave->texture.get());
  object().SetActive(metaSave->shouldBeVisible());
  metaSave->onIndexChange.Add([this](int position) { object().SetSiblingIndex(position); });
  metaSave->onStateChange.Add([this, &menu] {
    // Must be compared before FollowEntry, which makes the two equal. The |= keeps a mark set by
    // another card.
    menu.gridSizeDirty |= object().activeSelf() != metaSave->shouldBeVisible();
    FollowEntry();
  });
}

// A negative result puts this card first. Equal times fall back to the name, which keeps the order
// stable.
int SaveCard::CompareTo(const SaveCard& other) const {
  if (saveData.lastWriteTime == other.saveData.lastWriteTime) return object().name.compare(other.object().name);
  return saveData.lastWriteTime > other.saveData.lastWriteTime ? -1 : 1;
}

void SaveCard::OnPointerEnter(PointerEvent& event) {
  if (baseButton && event.pointerId < 0 && !baseButton->buttonDown) baseButton->SetHover(true);
}

void SaveCard::OnPointerExit(PointerEvent&) {
  if (baseButton && !baseButton->buttonDown) baseButton->SetHover(false);
}

void SaveCard::FollowEntry() {
  object().SetActive(metaSave->shouldBeVisible());
  const int last = object().parent()->childCount() - 1;
  // A pooled entry's card goes behind all its siblings.
  object().SetSiblingIndex(metaSave->shouldBeInPool() ? last : metaSave->object().siblingIndex());
}

void SaveCard::Recede(float amount) {
  DistanceFieldSettings& border = *baseButton->object().Get<DistanceFieldSettings>();
  border.SetOutline(Lerp(1.f, 0.3f, amount));
  border.SetFill(Lerp(1.f, 0.5f, amount));
  image->SetAlpha(Lerp(1.f, 0.5f, amount));
}

}  // namespace Isleforge::Ui
