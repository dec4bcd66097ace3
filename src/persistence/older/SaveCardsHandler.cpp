/*
 * Keeps a pool of save cards and the list of those in use, filled from the files that StorageUtils
 * knows. Loading reads one file after another into spare cards; sorting and pictures are separate
 * calls to make afterwards. An inactive card counts as spare, so hiding a card also frees it for
 * the next town. Cards are found by object name, which is the file name and has to match
 * settingsData.lastSave.
 */
#include "persistence/older/SaveCardsHandler.h"

#include "engine/canvas/Graphic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "persistence/SaveCamera.h"
#include "persistence/files/Thumbnail.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr float minTilt = 1, maxTilt = 2;

void ShowThumbnail(SaveCard& card) {
  *card.bigTexture = DecodeThumbnail(card.saveData);
  // The texture object stays the same and only its content is replaced.
  if (card.image) card.image->SetTexture(card.bigTexture.get());
}

}  // namespace

Routine SaveCardsHandler::LoadingAllSaveCards() {
  ResetCardPool();
  FillList();
  // A copy, because the storage's list can change while this routine waits. It also keeps each
  // path alive for the callback that refers to it.
  const std::vector<std::string> paths = storage->files();
  for (const std::string& path : paths) {
    Routine read = storage->LoadSaveToByteArray(path, [&](Bytes bytes) { ShowFile(path, bytes); });
    co_yield std::move(read);
  }
  SetLastSaveCard();
}

void SaveCardsHandler::ShowFile(const std::string& path, ByteView bytes) {
  // Empty bytes are what LoadSaveToByteArray hands over for a missing file. A file that fails is
  // logged and gets no card, and the loading goes on.
  if (bytes.empty()) return Log::Error("Loading save file {} failed. saveData is null", path);
  const std::optional<SaveData> town = StorageUtils::TryDeserilizeSaveData(bytes);
  if (!town) return Log::Error("Loading save file {} fail at data deserilization", path);
  AddCard(path, *town);
}

SaveCard& SaveCardsHandler::AddCard(const std::string& path, const SaveData& town) {
  const auto spare = std::ranges::find_if(cardPool, [](const SaveCard* card) { return !card->object().activeSelf(); });
  SaveCard& card = spare != cardPool.end() ? **spare : InstantiateNewCard();
  // The name has to be set before the card is added, since the check for duplicates goes by it.
  card.object().name = StorageUtils::GetFileNameFromAbsolutePath(path);
  card.filePath = path;
  card.saveData = town;
  AddCardToActiveCardsList(card);
  return card;
}

SaveCard* SaveCardsHandler::FindCard(const std::string& name) const {
  const auto found = std::ranges::find(activeCards, name, [](const SaveCard* card) { return card->object().name; });
  return found == activeCards.end() ? nullptr : *found;
}

void SaveCardsHandler::FillList() {
  while (cardPool.size() < storage->files().size()) InstantiateNewCard();
}

SaveCard& SaveCardsHandler::InstantiateNewCard() {
  SaveCard& card = *cardPool.emplace_back(&srcSaveCard(*cardsRoot));
  card.object().name = "emptyCard";
  // Inactive from the start, which marks it as spare for AddCard.
  card.object().SetActive(false);
  card.object().SetLocalRotation(AngleAxis(Random::Range(minTilt, maxTilt), Axis::forward));
  card.bigTexture = std::make_shared<Texture>(int2(2), TextureFormat::Rgba8, Filter::Trilinear, Wrap::Clamp);
  return card;
}

void SaveCardsHandler::ResetCardPool() {
  for (SaveCard* card : cardPool) card->object().SetActive(false);
  ResetActiveCards();
}

void SaveCardsHandler::ResetActiveCards() {
  activeCards.clear();
  lastSaveCard = nullptr;
}

void SaveCardsHandler::AddCardToActiveCardsList(SaveCard& card) {
  // A card whose name is already listed stays hidden and outside the list, and so remains spare.
  if (FindCard(card.object().name)) return Log::Info("Card {} already exists", card.object().name);
  card.object().SetActive(true);
  activeCards.push_back(&card);
}

void SaveCardsHandler::SetLastSaveCard() { lastSaveCard = FindCard(storage->settingsData.lastSave.value_or("")); }

void SaveCardsHandler::SortActiveCards() {
  std::ranges::sort(activeCards, [](const SaveCard* a, const SaveCard* b) { return a->CompareTo(*b) < 0; });
  // Moves the last town to the front and leaves the rest in order: A, B, C with C as the last town
  // becomes C, A, B. Without a last card nothing moves.
  std::stable_partition(activeCards.begin(), activeCards.end(),
                        [&](const SaveCard* card) { return card == lastSaveCard; });
  for (int i = 0; i < std::ssize(activeCards); ++i) activeCards[i]->object().SetSiblingIndex(i);
}

void SaveCardsHandler::SetCardImages() {
  for (SaveCard* card : activeCards) ShowThumbnail(*card);
}

void SaveCardsHandler::SetCurrentCardImage() {
  if (!lastSaveCard) return;
  // The picture goes into the card's data first, as ShowThumbnail decodes it from there.
  master->worldMaster->saveCamera->Save(lastSaveCard->saveData);
  ShowThumbnail(*lastSaveCard);
}

SaveCard& SaveCardsHandler::SetNewCard(const std::string& name, const SaveData& town) {
  SaveCard& card = AddCard(StorageUtils::GetSaveFilePath(name), town);
  ShowThumbnail(card);
  // SaveCurrent sets lastSave before it calls this, so the card of a new town is found here.
  SetLastSaveCard();
  return card;
}

void SaveCardsHandler::UpdateCardLastWriteTime(const std::string& name, int64_t ticks) {
  SaveCard* card = FindCard(name);
  if (!card) return Log::Info("{} not found", name);
  card->saveData.lastWriteTime = ticks;
}

Routine SaveCardsHandler::DuplicateCard(SaveCard* card) {
  // Copied before the first wait, so later changes to the source card do not reach the duplicate.
  SaveData town = card->saveData;
  town.lastWriteTime = Time::UtcTicks();
  std::string name;
  co_yield storage->GetUniqueSaveName(&name);

  SaveCard& copy = SetNewCard(name, town);
  // The new card was appended; this brings it to second place: L, A, B, N becomes L, N, A, B.
  if (activeCards.size() > 1) std::rotate(activeCards.begin() + 1, activeCards.end() - 1, activeCards.end());
  copy.object().SetSiblingIndex(1);
  co_yield storage->FillSaveCard(&copy);
}

Routine SaveCardsHandler::DeleteCard(SaveCard* card) {
  card->object().SetActive(false);
  if (std::erase(activeCards, card) == 0)
    Log::Info("Card {} was not removed from activeCards list", card->object().name);
  if (storage->settingsData.lastSave == card->object().name) {
    // With no last save, the next SaveCurrent draws a new name instead of writing to the deleted
    // town's file.
    storage->settingsData.lastSave.reset();
    lastSaveCard = nullptr;
    WorldMaster& world = *master->worldMaster;
    world.New();
    world.Load(world.saveData);
  }
  // The card is already spare by now, but the storage copies its path before it waits.
  co_yield storage->DeleteCard(card);
}

}  // namespace Isleforge::Ui
