#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// The one kind of sound file that the game ships: 16-bit PCM behind the plain 44-byte RIFF header.
namespace Engine {

struct WaveFormat {
  double seconds() const { return static_cast<double>(frameCount) / sampleRate; }

  int channels = 1;  ///< 1 or 2.
  int sampleRate = 44100;
  uint32_t frameCount = 0;
};

struct Wave {
  WaveFormat format;
  std::vector<int16_t> samples;  ///< Channels interleaved.
};

/// These throw `AssetError`.
WaveFormat ReadWaveFormat(const std::filesystem::path& path);
Wave ReadWave(const std::filesystem::path& path);
void WriteWave(const std::filesystem::path& path, const Wave& wave);

}  // namespace Engine
