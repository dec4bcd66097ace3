/*
 * Chooses between two mixer snapshots: the focused one needs both a focused window and no dim.
 * Focus and dim events only record their flag and wake the component, and the next frame starts
 * the transition.
 */
#include "ui/overlays/AudioSnapshotManager.h"

#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "ui/overlays/Dim.h"
#include "world/BootMaster.h"

namespace Isleforge::Audio {
namespace {

constexpr float transitionSeconds = 0.5f;

}  // namespace

void AudioSnapshotManager::OnCreate() {
  windowFocused = runtime().host.input.focused;
  runtime().onFocusChanged.Add([this](bool focused) {
    windowFocused = focused;
    SetEnabled(true);
  });
}

void AudioSnapshotManager::OnSetup(UiMaster&) {
  BootMaster::instance->dim->alphaState.SubscribeToTarget([this](float target) {
    alphaDim = target > 0;
    SetEnabled(true);
  });
}

void AudioSnapshotManager::OnFrame() {
  AudioMixer::current().TransitionTo(windowFocused && !alphaDim ? inFocusSnapshot : outOfFocusSnapshot,
                                     transitionSeconds);
  // One request is enough; the next event wakes it again.
  SetEnabled(false);
}

}  // namespace Isleforge::Audio
