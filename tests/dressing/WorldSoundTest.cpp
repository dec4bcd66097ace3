/*
 * Checks what the town sounds like, partly from recorded output and partly from the sources that
 * are playing. Requests go to the sound manager, directly or through clicks, and become voices
 * when it updates or the game runs on. Most tests hush the music and ambience first, since these
 * would blur peaks, pitches and counts.
 */
#include <gtest/gtest.h>

#include "dressing/audio/ManySound.h"
#include "dressing/audio/ManySoundsManager.h"
#include "dressing/audio/WorldGroup.h"
#include "dressing/effects/ClickEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "input/OrbitalCamera.h"
#include "support/Hands.h"
#include "support/Listening.h"
#include "support/TownEditor.h"
#include "ui/overlays/Dim.h"
#include "world/BootMaster.h"

namespace Isleforge {
namespace {

using SoundType = ManySoundsManager::SoundType;

class WorldSound : public testing::Test {
 protected:
  WorldSound() {
    orbit.rotationX = orbit.zoomTarget = 0.5f;
    game.Wait(0.6);
  }

  /// Stops the music, the wind and the water.
  void Hush() {
    // Loops over a copy, so that stopping a source cannot disturb the list being walked.
    for (AudioSource* source : std::vector(audio.playingSources())) source->Stop();
    game.Wait(0.2);
  }

  std::vector<AudioSource*> Voices(std::string_view clipPrefix) const {
    std::vector<AudioSource*> voices = audio.playingSources();
    std::erase_if(voices, [&](const AudioSource* source) { return !source->clip->name.starts_with(clipPrefix); });
    return voices;
  }

  // The x and y run from 0 to 1 across the screen, five units before the camera; an x of 1.2 is
  // out of view.
  float3 InView(float x, float y) const { return camera.ViewportToWorldPoint({x, y, 5}); }

  RecordingMachine machine;
  TestGame game{machine};
  TownEditor editor{game};
  AudioSystem& audio = game.runtime.Service<AudioSystem>();
  ManySoundsManager& sounds = *game.world.manySoundsManager;
  OrbitalCamera& orbit = *game.world.uiMaster->orbitalCamera;
  const Camera& camera = *orbit.cam;
};

TEST_F(WorldSound, AClickIsHeardOnTheSideWhereItHappened) {
  for (float x : {200.f, 1080.f}) {
    Hush();
    Hands(game).Click({x, 330});
    const Recording heard = Listen(game, 0.3);
    EXPECT_GT(heard.peak(), 0.05f);
    EXPECT_GT(x < 640 ? heard.left() / heard.right() : heard.right() / heard.left(), 1.5f) << x;
    // The town and the clock move on to a fresh start, so the second click meets the same
    // conditions as the first.
    editor.UndoAll();
    game.Wait(2);
  }
}

TEST_F(WorldSound, ThePitchClimbsWithAddsAndFallsWithRemoves) {
  const auto pitchOfClick = [&](bool add) {
    Hush();
    game.world.clickEffect->Click(add, {0, 0}, 9, VoxelType::Red);
    game.Frames(2);
    return Listen(game, 0.1).PitchBetween(300, 900);
  };
  game.Wait(2);
  const float first = pitchOfClick(true);
  // Recordings give the pitch only relative to the first click, which counts as 1.2: a factor of
  // 1.52 / 1.2 = 1.27 is expected next. The climb halts at 1.84 and then steps back down.
  for (float expected : {1.52f, 1.84f, 1.84f, 1.52f}) EXPECT_NEAR(pitchOfClick(true) / first, expected / 1.2f, 0.06f);

  // The pause ends the run of adds, so the removes start from the basic pitch.
  game.Wait(2);
  pitchOfClick(false);
  pitchOfClick(false);
  EXPECT_NEAR(Voices("remove-")[0]->pitch, 0.88f, 0.001f);
}

TEST_F(WorldSound, ALargeRebuildDoesNotClipAndMuteIsSilent) {
  std::vector<float>& heard = audio.recording;
  heard.clear();
  game.LoadSample("city");
  for (int frame = 0; frame < 120; ++frame) {
    for (int type = 1; type < ManySoundsManager::soundTypeCount; ++type) {
      // All sounds come from the left edge, so they pile up in one channel. The frame number
      // shifts the order of types, so that a different one asks first each time.
      sounds.PlaySound(SoundType(1 + (type + frame) % 13), InView(0.1f, 0.5f), 0, 1);
    }
    if (frame % 6 == 0) game.world.clickEffect->Click(true, ExtraMath::GetXZ(InView(0.1f, 0.5f)), 0, VoxelType::Ground);
    game.Frames(1);
  }
  EXPECT_GT(Recording{heard}.peak(), 0.2f);
  EXPECT_LT(Recording{heard}.peak(), 1);

  audio.mixer.SetParameter("MasterVolume", -80);
  game.Wait(0.1);
  game.world.clickEffect->Click(true, {0, 0}, 0, VoxelType::Ground);
  EXPECT_EQ(Listen(game, 0.5).peak(), 0);
}

TEST_F(WorldSound, AFramesRequestsBecomeOneVoiceInTheirMiddle) {
  Hush();
  // Starts a new frame, so that earlier requests do not count against this one's allowance.
  sounds.OnUpdate();
  // Out of view, so it must not weigh on the middle. The ten others average (0.5 + 0.9) / 2 = 0.7,
  // which gives a pan of 0.7 * 2 - 1 = 0.4. Counting this one would move the middle to about
  // 0.745.
  sounds.PlaySound(SoundType::Tile, InView(1.2f, 0.5f), 0, 1);
  for (int i = 0; i < 5; ++i) {
    for (float x : {0.5f, 0.9f}) sounds.PlaySound(SoundType::Tile, InView(x, 0.5f), 0, 1);
  }
  sounds.PlaySound(SoundType::Prop, InView(0.5f, 0.5f), 0, 1);
  sounds.OnUpdate();
  ASSERT_EQ(audio.playingSources().size(), 1u) << "The frame's allowance was spent before the prop asked";
  const AudioSource& voice = *Voices("tile").at(0);
  EXPECT_LT(glm::distance(voice.object().position(), InView(0.7f, 0.5f)), 0.001f);
  EXPECT_NEAR(voice.pan, 0.4f, 0.001f);

  sounds.PlaySound(SoundType::Tile, InView(0.5f, 0.5f), 0, 1);
  game.world.isDimmed = true;
  sounds.PlaySound(SoundType::Prop, InView(0.5f, 0.5f), 0, 1);
  sounds.OnUpdate();
  EXPECT_EQ(audio.playingSources().size(), 1u) << "One came too soon, the other behind the dim";
}

TEST_F(WorldSound, EveryTypeSoundsFromItsFirstRequestEvenInACornerOfTheScreen) {
  for (int type = 1; type < ManySoundsManager::soundTypeCount; ++type) {
    Hush();
    sounds.PlaySound(SoundType(type), InView(0.5f, 0.5f), 0, 1);
    EXPECT_GT(Listen(game, 0.8).peak(), 0.02f) << ManySoundsManager::NameOf(SoundType(type));
  }
  for (float pitch : {0.4f, -0.2f}) {
    Hush();
    sounds.PlaySound(SoundType::Tile, InView(0.999f, 0.999f), pitch, 1);
    sounds.OnUpdate();
    // The logarithm bounds the pitch between about 0.22 and 4.5, and fails for a negative one.
    EXPECT_NEAR(std::log(Voices("tile").at(0)->pitch), 0, 1.5f);
  }
  EXPECT_TRUE(game.log.errors.empty());
}

TEST_F(WorldSound, TheTownMufflesWhatIsBehindIt) {
  editor.AddColumn(editor.origin, 3);
  game.Wait(3);
  const float3 block = editor.graph.FindVoxel(editor.origin, 2)->object().position();
  const float3 away = Normalized(block - camera.object().position());
  // The sound lies on the line from the camera through the block, first two units before it and
  // then two units beyond.
  for (float behind : {-2.f, 2.f}) {
    Hush();
    // Set again for each round, so that only the block makes the volumes differ.
    sounds.soundDict[int(SoundType::Window)]->attenuation = 1;
    sounds.PlaySound(SoundType::Window, block + away * behind, 0, 2);
    sounds.OnUpdate();
    EXPECT_FLOAT_EQ(Voices("window").at(0)->volume, behind > 0 ? 0.4f : 1);
  }
}

TEST_F(WorldSound, ItRecedesBehindADimOrAnotherWindow) {
  const AudioSource& wind = *Voices("ambience").at(0);
  const auto expectAfterFade = [&](bool receded, float windVolume) {
    // Longer than the fade, as the wind's volume is compared exactly. Losing focus silences the
    // wind altogether, while a dim lowers the group and leaves the wind's own volume at 0.5.
    game.Wait(2.2);
    EXPECT_EQ(WorldGroup()->levels.gain < 1, receded);
    EXPECT_EQ(wind.volume, windVolume);
  };
  expectAfterFade(false, 0.5f);
  game.host.Push(HostEvent::Focus{false});
  expectAfterFade(true, 0);
  game.host.Push(HostEvent::Focus{true});
  expectAfterFade(false, 0.5f);
  BootMaster::instance->dim->SetState(Dim::State::Dim);
  expectAfterFade(true, 0.5f);
}

}  // namespace
}  // namespace Isleforge
