#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "persistence/SaveData.h"

namespace Engine {
class Texture;
class UiImage;
}  // namespace Engine

namespace Isleforge::Ui {

/// The picture by which the player picks a stored town.
class SaveCard : public Component {
 public:
  /// The newer town first, then by name.
  int CompareTo(const SaveCard& other) const {
    if (saveData.lastWriteTime == other.saveData.lastWriteTime) return object().name.compare(other.object().name);
    return saveData.lastWriteTime > other.saveData.lastWriteTime ? -1 : 1;
  }

  UiImage* image = nullptr;

  // Only a card of `SaveCardsHandler` holds its town itself.
  std::shared_ptr<Texture> bigTexture;
  SaveData saveData;
  std::string filePath;
};

}  // namespace Isleforge::Ui
