#pragma once

#include <array>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Engine {
class Camera;
}

namespace Isleforge::Audio {

class ManySound;

/// Turns the many small sounds that a changing town asks for into a few voices: at most one a frame of each type,
/// from the middle of its requests.
class ManySoundsManager : public Component {
 public:
  enum class SoundType {
    None,
    Prop,
    Plant,
    Tile,
    Propeller,
    ItalianWire,
    Lighthouse,
    BirdAppear,
    BirdTakeoff,
    BirdTakeoff1,
    Window,
    Debris,
    DebrisSplash,
    Spire,
  };
  static constexpr int soundTypeCount = 14;

  static std::string_view NameOf(SoundType soundType);

  /// `pitch` is logarithmic: 0 is the clip's own.
  void PlaySound(SoundType soundType, float3 pos, float pitch, float volume);
  /// Plays this frame's voices.
  void OnUpdate();

  void OnEnable() override;

  WorldMaster* master = nullptr;
  std::array<ManySound*, soundTypeCount> soundDict{};  ///< By type.
  int counter = 0;                                     ///< What this frame's requests have cost.

 private:
  void PlayVoice(ManySound& sound, const Camera& camera);
};

}  // namespace Isleforge::Audio
