/*
 * Keeps the audio system's list of enabled listeners in order, so that disabling the last gives
 * hearing back to the one before.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void AudioListener::OnEnable() { runtime().Service<AudioSystem>().listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(runtime().Service<AudioSystem>().listeners, this); }

}  // namespace Engine
