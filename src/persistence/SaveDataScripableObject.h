#pragma once

#include "engine/scene/Component.h"
#include "persistence/SaveData.h"

namespace Isleforge {

/// The town that a first start shows.
class SaveDataScripableObject : public Component {
 public:
  /// The asset is JSON: the town's text form, and the bytes of its camera and sun.
  explicit SaveDataScripableObject(std::string_view asset);

  SaveData defaultSaveData;
};

}  // namespace Isleforge
