#pragma once

#include <memory>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "persistence/SaveData.h"

namespace Isleforge::Ui {

class BaseButton;

/// The picture by which the player picks a stored town. It follows its entry's place in the list and its visibility.
class SaveCard : public CanvasElement, public IHoverHandler {
 public:
  /// Binds it to `metaSave` and to the save menu; once.
  void Setup(UiMaster& master);
  int index() const { return object().siblingIndex(); }
  /// The newer town first, then by name.
  int CompareTo(const SaveCard& other) const;

  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

  UiImage* image = nullptr;
  BaseButton* baseButton = nullptr;  ///< On the card's face, which is switched off while the card is out of sight.
  MetaSave* metaSave = nullptr;

  // Only a card of `SaveCardsHandler` holds its town itself.
  std::shared_ptr<Texture> bigTexture;
  SaveData saveData;
  std::string filePath;

 private:
  void FollowEntry();
  void Recede(float amount);

  bool hasBeenEnabled = false;
};

/// Holds the parts of an enlarged card; it does nothing.
class FocusedSaveCard : public Component {
 public:
  UiImage* image = nullptr;
  CanvasGroup* canvasGroup = nullptr;
};

}  // namespace Isleforge::Ui
