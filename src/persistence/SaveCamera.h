#pragma once

#include "engine/codecs/Bytes.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Engine {
class Camera;
}

namespace Isleforge {

/// Takes the picture on a town's card: the whole live town, from the side on which the player left it.
class SaveCamera : public Component {
 public:
  static constexpr int saveTexSize = 512;
  static constexpr int jpgQuality = 80;

  /// Gives the record its thumbnail. A picture that fails must not keep the town from being saved, so it only logs.
  void Save(SaveData& saveData);
  /// A JPEG. Of the record only the camera's yaw is used.
  Bytes GetImage(const SaveData& saveData);

  WorldMaster* master = nullptr;
  Camera* cam = nullptr;

 private:
  void FrameTown(float yaw);
};

}  // namespace Isleforge
