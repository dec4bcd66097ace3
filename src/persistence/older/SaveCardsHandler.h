#pragma once

#include "persistence/menu/SaveCard.h"
#include "persistence/older/StorageUtils.h"
#include "ui/UiMaster.h"

namespace Isleforge::Ui {

/// The earlier list of save cards, over `StorageUtils`. A card is named after its file. No scene has one.
class SaveCardsHandler : public Component, public UiMaster::IUiSetup {
 public:
  void OnSetup(UiMaster& uiMaster) override { master = &uiMaster; }
  void OnFrame() override { loadingAllSaveCards.Step(); }

  /// Has every listed file read into a card, over the next frames.
  void BeginLoadingAllSaveCards() { loadingAllSaveCards = LoadingAllSaveCards(); }
  bool IsLoadingAllSaveCardsDone() const { return loadingAllSaveCards.done(); }

  /// Makes cards until there is one for every listed file.
  void FillList();
  SaveCard& InstantiateNewCard();
  /// Hides every card; none is in use any more.
  void ResetCardPool();
  void ResetActiveCards();
  void AddCardToActiveCardsList(SaveCard& card);
  /// Finds the last town's card.
  void SetLastSaveCard();
  /// The last town first, then the newest.
  void SortActiveCards();
  void SetCardImages();
  /// Takes a new picture of the world for the last town's card.
  void SetCurrentCardImage();

  SaveCard& SetNewCard(const std::string& name, const SaveData& town);
  void UpdateCardLastWriteTime(const std::string& name, int64_t ticks);
  /// The shown card of that file name, or null.
  SaveCard* FindCard(const std::string& name) const;
  Routine DuplicateCard(SaveCard* card);
  /// Deleting the last town starts a new one.
  Routine DeleteCard(SaveCard* card);

  UiMaster* master = nullptr;
  std::function<SaveCard&(SceneObject& parent)> srcSaveCard;  ///< Builds a card.
  SceneObject* cardsRoot = nullptr;
  StorageUtils* storage = nullptr;
  std::vector<SaveCard*> activeCards;
  SaveCard* lastSaveCard = nullptr;

 private:
  Routine LoadingAllSaveCards();
  void ShowFile(const std::string& path, ByteView bytes);
  SaveCard& AddCard(const std::string& path, const SaveData& town);

  std::vector<SaveCard*> cardPool;  ///< Every card, in use or not.
  Routine loadingAllSaveCards;
};

}  // namespace Isleforge::Ui
