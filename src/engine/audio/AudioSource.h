#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

struct AudioGroup;

/// Plays one clip at a time from its object's position. The fields are read at the end of every frame, so they may be
/// set before or after `Play`, and while it plays. It keeps time alike with and without a sound device.
class AudioSource : public Component {
 public:
  /// Starts `clip` from its beginning, cutting what was playing. Does nothing without a clip or while not live.
  void Play();
  void Stop();
  bool isPlaying() const { return playingClip != nullptr; }
  /// Seconds into the clip.
  double time() const { return position; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  const AudioClip* clip = nullptr;
  const AudioGroup* group = nullptr;  ///< None: straight to the master volume.
  float volume = 1;                   ///< Clamped to 0 to 1.
  float pitch = 1;                    ///< The speed of playing.
  float pan = 0;                      ///< From −1, left, to 1, right. Stereo clips are not panned.
  /// At 0 only `pan` places the sound; at 1 only the object's direction and distance from the listener.
  float spatialBlend = 0;
  float fullVolumeDistance = 1;  ///< Beyond it a spatial sound falls off inversely with distance.
  bool loop = false;
  bool playOnEnable = false;

 private:
  friend class AudioSystem;

  const AudioClip* playingClip = nullptr;
  double position = 0;
  int voice = -1;
  bool started = false;
};

}  // namespace Engine
