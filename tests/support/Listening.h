#pragma once

#include <vector>

#include "support/TestEngine.h"

namespace Isleforge {

/// A machine whose sound is rendered to memory.
struct RecordingMachine : TestMachine {
  RecordingMachine() { host.soundOutput = SoundOutput::Memory; }
};

/// A stretch of stereo sound.
struct Recording {
  float peak() const;
  /// Root mean squares.
  float left() const { return Level(0); }
  float right() const { return Level(1); }
  /// The strongest frequency in that range, to about 1%.
  float PitchBetween(float lowHertz, float highHertz) const;

  std::vector<float> samples;

 private:
  float Level(size_t channel) const;
};

/// Runs that much time, and gives what was heard in it.
Recording Listen(TestEngine& engine, double seconds);

}  // namespace Isleforge
