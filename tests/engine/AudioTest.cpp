/*
 * Checks timing, panning, mixing and the cutting of sounds, and the clip files themselves. The
 * timing test runs on each kind of output and reads the sources' own state, while the recorded
 * tests replay a source and measure what was heard. The last tests read the wave files directly,
 * looking for damage and for clicks at their ends.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Assets.h"
#include "support/Listening.h"

namespace Isleforge {
namespace {

// The source belongs to a new child of the scene and is already playing when it is returned.
AudioSource& Playing(TestEngine& engine, const char* clip) {
  AudioSource& source = engine.top.AddChild().Add<AudioSource>();
  source.clip = AudioClip::Load(clip);
  source.Play();
  return source;
}

TEST(Audio, SourcesKeepTimeAlikeOnEveryOutputAndSayNothing) {
  for (SoundOutput output : {SoundOutput::None, SoundOutput::Memory, SoundOutput::Speakers}) {
    TestMachine machine;
    machine.host.soundOutput = output;
    testing::internal::CaptureStderr();
    TestEngine engine(machine);
    // Muted, so that the round with real speakers makes no noise.
    AudioMixer::current().SetParameter("MasterVolume", -80);
    AudioSource &once = Playing(engine, "press"), &fast = Playing(engine, "press"), &looping = Playing(engine, "press");
    fast.pitch = 2;
    looping.loop = true;

    const double length = once.clip->format.seconds();
    // After 0.6 of the clip, the source at double pitch has played 1.2 lengths and is done. After
    // another 0.6 the plain one is done too, and the loop stands 0.2 into its second round.
    engine.Wait(length * 0.6);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_FALSE(fast.isPlaying());
    engine.Wait(length * 0.6);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_NEAR(looping.time(), length * 0.2, 0.05);
    looping.object().SetActive(false);
    EXPECT_FALSE(looping.isPlaying());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(engine.log.lines.empty());
  }
}

class RecordedAudio : public testing::Test {
 protected:
  // The pause after stopping lets the tail of the last playing fade out, so that it does not leak
  // into the new recording.
  Recording Replay(AudioSource& source) {
    source.Stop();
    engine.Wait(0.1);
    source.Play();
    return Listen(engine, 0.4);
  }

  RecordingMachine machine;
  TestEngine engine{machine};
};

TEST_F(RecordedAudio, PanAndPlacePutASoundToOneSide) {
  AudioSource& source = Playing(engine, "splash-0");
  const Recording centred = Replay(source);
  EXPECT_NEAR(centred.left(), centred.right(), 1e-4);
  source.pan = -1;
  const Recording panned = Replay(source);
  EXPECT_LT(panned.right(), panned.left() / 10);

  // The listener looks along +x, so -z is on its right.
  engine.top.AddChild().Add<AudioListener>().object().SetRotation(LookRotation(Axis::right));
  source.spatialBlend = 1;
  source.object().SetPosition({4, 0, -1.5f});
  const Recording near = Replay(source);
  EXPECT_GT(near.right(), near.left() * 2);
  // Twice as far in the same direction, so the sound should be half as loud with its balance kept.
  source.object().SetPosition({8, 0, -3});
  EXPECT_NEAR(Replay(source).right() / near.right(), 0.5, 0.02);
}

TEST_F(RecordedAudio, TheMixerScalesMufflesAndMutes) {
  AudioMixer& mixer = AudioMixer::current();
  AudioSource& source = Playing(engine, "debris-splash-0");
  source.group = mixer.Group("Leaves");
  const float full = Replay(source).left();

  mixer.SetParameter("MasterVolume", -6);
  // Six decibels down is a factor of 10^(-6 / 20), about 0.5.
  EXPECT_NEAR(Replay(source).left() / full, 0.5, 0.02);
  mixer.SetParameter("MasterVolume", -80);
  EXPECT_EQ(Replay(source).peak(), 0);
  mixer.SetParameter("MasterVolume", 0);

  mixer.TransitionTo({{{source.group, {.treble = 0.02f}}}}, 1);
  engine.Wait(0.5);
  // Halfway from 1 to 0.02 the treble is at about 0.51.
  EXPECT_NEAR(source.group->levels.treble, 0.5, 0.03);
  engine.Wait(0.5);
  EXPECT_LT(Replay(source).left(), full * 0.7f);
}

TEST_F(RecordedAudio, CuttingASoundDoesNotClickAndFreesItsVoice) {
  AudioSource& note = Playing(engine, "ui-palette");
  // Repeated often enough that voices which were never freed would run out.
  for (int cut = 0; cut < 200; ++cut) {
    note.Play();
    std::vector<float> heard = Listen(engine, 0.05).samples;
    note.Stop();
    const Recording after = Listen(engine, 0.05);
    ASSERT_GT(Recording{heard}.peak(), 0.02f) << cut;
    // The samples alternate between left and right, so the second from the end is the last one on
    // the left, and it is compared with the next one on the left.
    ASSERT_LT(std::abs(after.samples[0] - heard[heard.size() - 2]), 0.015f);
    // The sound must fade and not break off: something is still heard after the stop, yet the
    // recording ends in exact silence.
    ASSERT_GT(after.peak(), 0);
    ASSERT_EQ(after.samples.back(), 0);
  }
}

TEST(Audio, RefusesMissingAndDamagedClips) {
  TestEngine engine;
  EXPECT_THROW(AudioClip::Load("no-such-sound"), AssetError);
  EXPECT_THROW(ReadWave(Assets::PathOf("palette.json")), AssetError);

  // The process number keeps test runs at the same time from sharing the file.
  const std::filesystem::path cut = testing::TempDir() + "cut-" + std::to_string(getpid()) + ".wav";
  copy_file(AudioClip::Load("undo")->path, cut);
  resize_file(cut, 100);
  EXPECT_THROW(ReadWaveFormat(cut), AssetError);
  remove(cut);
}

TEST(Audio, ClipsEndInSilenceAndLoopsHaveNoSeam) {
  TestEngine engine;
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(Assets::PathOf("sounds"))) {
    const std::string name = file.path().stem();
    const Wave wave = ReadWave(file.path());
    const std::vector<int16_t>& samples = wave.samples;
    const size_t stride = wave.format.channels;
    // Steps back one whole frame, so that first and last belong to the same channel.
    const int first = samples.front(), last = samples[samples.size() - stride];
    ++count;
    if (name != "water" && name != "ambience" && name != "music-saves-0" && name != "music-credits-0") {
      EXPECT_LE(std::abs(first) + std::abs(last), 1) << name;
      continue;
    }
    // The steepest step near the end serves as the measure: the jump from the last sample to the
    // first may be at most twice that, or the loop would be heard to click.
    int steepest = 0;
    for (size_t i = samples.size() - 1000 * stride; i < samples.size(); i += stride) {
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - stride]));
    }
    EXPECT_GT(steepest, 0) << name << " falls silent at its end";
    EXPECT_LE(std::abs(first - last), steepest * 2) << name;
  }
  // Guards against a folder that is empty or has lost most of its clips, where the loop would
  // check next to nothing.
  EXPECT_GT(count, 50);
}

}  // namespace
}  // namespace Isleforge
