/*
 * Reads and writes 16-bit PCM sound files that begin with one fixed 44-byte header. Reading copies
 * the header from the file, derives a WaveFormat from it and accepts it if the header built back
 * from that format is identical. Writing uses the same builder, so both directions share one
 * definition of the layout.
 */
#include "engine/audio/WaveFile.h"

#include <array>
#include <bit>
#include <fstream>

#include "engine/host/Assets.h"

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "The header and the samples are copied as they lie");

// The default values double as the expected ones, since the comparison covers all the fields.
struct Header {
  bool operator==(const Header&) const = default;

  std::array<char, 4> riff{'R', 'I', 'F', 'F'};
  uint32_t riffBytes = 0;
  std::array<char, 8> waveFmt{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  uint32_t fmtBytes = 16;
  uint16_t encoding = 1;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t bytesPerSecond = 0;
  uint16_t bytesPerFrame = 0;
  uint16_t bitsPerSample = 16;
  std::array<char, 4> data{'d', 'a', 't', 'a'};
  uint32_t dataBytes = 0;
};
static_assert(sizeof(Header) == 44);

Header HeaderOf(const WaveFormat& format) {
  Header header;
  header.channels = format.channels;
  header.sampleRate = format.sampleRate;
  header.bytesPerFrame = format.channels * sizeof(int16_t);
  header.bytesPerSecond = header.sampleRate * header.bytesPerFrame;
  header.dataBytes = format.frameCount * header.bytesPerFrame;
  // The RIFF size leaves out the first 8 bytes: 100 stereo frames make 400 data bytes and 436
  // here.
  header.riffBytes = header.dataBytes + sizeof(Header) - 8;
  return header;
}

WaveFormat ReadHeader(std::ifstream& file, const std::filesystem::path& path) {
  Header header;
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) throw AssetError(path.string(), "it cannot be read");

  WaveFormat format{header.channels, static_cast<int>(header.sampleRate)};
  const bool playable = (format.channels == 1 || format.channels == 2) && format.sampleRate > 0;
  // A zero channel count must not reach this division. A partial frame is rounded away and then
  // fails the comparison below: 402 stereo bytes give 100 frames, which stand for 400.
  if (playable) format.frameCount = header.dataBytes / (format.channels * sizeof(int16_t));
  if (!playable || header != HeaderOf(format)) throw AssetError(path.string(), "it is not plain 16-bit PCM");
  if (file_size(path) != sizeof header + header.dataBytes) throw AssetError(path.string(), "its length is wrong");
  return format;
}

}  // namespace

WaveFormat ReadWaveFormat(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return ReadHeader(file, path);
}

Wave ReadWave(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  Wave wave{ReadHeader(file, path)};
  // ReadHeader leaves the stream at the first sample and has matched the data size to the file's
  // length.
  wave.samples.resize(static_cast<size_t>(wave.format.frameCount) * wave.format.channels);
  if (!file.read(reinterpret_cast<char*>(wave.samples.data()), wave.samples.size() * sizeof(int16_t))) {
    throw AssetError(path.string(), "it cannot be read");
  }
  return wave;
}

void WriteWave(const std::filesystem::path& path, const Wave& wave) {
  // The header relies on the frame count, so the samples must number frameCount times channels.
  const Header header = HeaderOf(wave.format);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(int16_t));
  // A stream stays failed after an error, so this one test also covers opening and both writes.
  if (!file.flush()) throw AssetError(path.string(), "it cannot be written");
}

}  // namespace Engine
