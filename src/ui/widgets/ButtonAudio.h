#pragma once

#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Engine {
class AudioClip;
}

namespace Isleforge::Ui {

/// Plays the sound of a UI event, as the modifiers on the object and its ancestors shape it. The nearest has the last
/// word.
class ButtonAudio {
 public:
  enum class SoundType { disabled, buttonDown, click, all, gamepadSelected, mouseOver };

  struct AudioData {
    const AudioClip* clip = nullptr;
    float pitch = 1;
    float volume = 1;
  };

  class IButtonAudioModifier {
   public:
    virtual void ModifyAudioData(AudioData& audioData, SoundType soundType) = 0;

   protected:
    ~IButtonAudioModifier() = default;
  };

  /// Silent for an inactive object, outside the UI root, and when no modifier gives a clip.
  static void Play(const SceneObject& object, SoundType soundType, float volume = 1);
};

/// Gives one type of sound, or all, a clip.
class ButtonAudio_Clip : public Component, public ButtonAudio::IButtonAudioModifier {
 public:
  ButtonAudio_Clip(ButtonAudio::SoundType soundType, const AudioClip* clip) : clip(clip), soundType(soundType) {}

  void ModifyAudioData(ButtonAudio::AudioData& audioData, ButtonAudio::SoundType requested) override;

  const AudioClip* clip;
  ButtonAudio::SoundType soundType;
};

/// Varies the pitch of one type of sound, or all, at random.
class ButtonAudio_Pitch : public Component, public ButtonAudio::IButtonAudioModifier {
 public:
  enum class Mode { Add, Set };

  void ModifyAudioData(ButtonAudio::AudioData& audioData, ButtonAudio::SoundType requested) override;

  ButtonAudio::SoundType soundType = ButtonAudio::SoundType::all;
  Mode mode = Mode::Add;
  float min = -0.1f;
  float max = 0.1f;
};

}  // namespace Isleforge::Ui
