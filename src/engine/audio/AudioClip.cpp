/*
 * Finds sounds by name and keeps each one's path and format in a library that belongs to the
 * running game. The library is a map, whose entries do not move when others are added, so the
 * pointers handed out stay valid.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/Random.h"
#include "engine/host/Assets.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

struct ClipLibrary {
  explicit ClipLibrary(Runtime&) {}
  std::map<std::string, AudioClip, std::less<>> clips;
};

std::filesystem::path PathOfClip(std::string_view name) { return Assets::PathOf(fmt::format("sounds/{}.wav", name)); }

}  // namespace

const AudioClip* AudioClip::Load(std::string_view name) {
  auto& clips = Runtime::current().Service<ClipLibrary>().clips;
  auto found = clips.find(name);
  if (found == clips.end()) {
    const std::filesystem::path path = PathOfClip(name);
    // The format is read before anything is stored, so a clip that throws leaves no entry behind.
    found = clips.emplace(name, AudioClip{std::string(name), path, ReadWaveFormat(path)}).first;
  }
  return &found->second;
}

AudioClips AudioClip::LoadTakes(std::string_view name) {
  AudioClips takes;
  const auto nextName = [&] { return fmt::format("{}-{}", name, takes.size()); };
  do {
    // Take 0 is loaded without a check, so a missing sound throws instead of giving an empty list.
    // Numbering stops at the first gap.
    takes.push_back(Load(nextName()));
  } while (exists(PathOfClip(nextName())));
  return takes;
}

const AudioClip* AudioClip::PickRandom(const AudioClips& clips) {
  return clips.empty() ? nullptr : clips[Random::Range(0, static_cast<int>(clips.size()))];
}

}  // namespace Engine
