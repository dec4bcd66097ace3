/*
 * Builds the world's sound. A table gives each kind of building sound its clips, its number of
 * voices and its spacing, and AddManySounds turns each row into a child with its own pool. Clicks
 * share a larger pool, the interface has its own, and wind and water are loops that start when
 * enabled. The pools for the world and both loops join the same group, so they can be controlled
 * together.
 */
#include "app/world/WorldSetup.h"
#include "dressing/audio/AmbientSound.h"
#include "dressing/audio/AudioSourcePool.h"
#include "dressing/audio/ManySound.h"
#include "dressing/audio/ManySoundsManager.h"
#include "dressing/audio/UiAudio.h"
#include "dressing/audio/WaterSound.h"
#include "dressing/audio/WorldGroup.h"

namespace Isleforge {
namespace {

using enum ManySoundsManager::SoundType;

// One row of the table below. The number of voices becomes the size of the row's pool, so a kind
// of sound cannot take voices from another.
struct SoundDesign {
  ManySoundsManager::SoundType type;
  const char* clips;
  int voices;
  float timeSpacing;
  // Zero in all rows but the two for debris, which are the ones that keep a distance from the
  // click sound.
  float clickSoundSpacing;
  float attenuator;
  float pitchWobble;
};

// A rebuild asks for its sounds just once, mostly in the frame of the click, so those must not wait for the click's
// end.
// clang-format off
constexpr SoundDesign soundDesigns[] = {
    // type        clips            voices spacing click  attenuator wobble
    {Prop,         "prop",          4,     0.06f,  0,     0.9f,      0.8f},
    {Plant,        "plant",         3,     0.15f,  0,     0.9f,      0.6f},
    {Tile,         "tile",          4,     0.05f,  0,     0.94f,     0.8f},
    {Propeller,    "propeller",     2,     0.5f,   0,     0.8f,      0.4f},
    {ItalianWire,  "wire",          3,     0.25f,  0,     0.85f,     0.6f},
    {Lighthouse,   "lighthouse",    2,     1,      0,     0.7f,      0},
    {Window,       "window",        4,     0.08f,  0,     0.9f,      0.6f},
    {Spire,        "spire",         2,     0.6f,   0,     0.8f,      0},
    {BirdAppear,   "gull-settle",   2,     0.4f,   0,     0.8f,      0.4f},
    {BirdTakeoff,  "gull-wings",    4,     0.1f,   0,     0.9f,      0.5f},
    {BirdTakeoff1, "gull-cry",      3,     0.9f,   0,     0.75f,     0.35f},
    {Debris,       "debris",        4,     0.06f,  0.12f, 0.95f,     1},
    {DebrisSplash, "debris-splash", 6,     0.07f,  0.2f,  0.95f,     1},
};
// clang-format on

// How far the camera may be before a sound grows fainter.
constexpr float townDistance = 45;
// Shorter than the town's distance, so the water fades first as the camera draws back. At 30 the
// water is already fainter, while the town still sounds at full volume.
constexpr float waterDistance = 20;

AudioSourcePool& AddPool(SceneObject& object, int count, float spatialBlend) {
  AudioSourcePool& pool = object.Add<AudioSourcePool>();
  // Must be set before Fill, which makes that many sources and passes each one to the function for
  // its settings.
  pool.count = count;
  pool.Fill([&](AudioSource& source) {
    source.group = WorldGroup();
    source.spatialBlend = spatialBlend;
    source.fullVolumeDistance = townDistance;
  });
  return pool;
}

void AddManySounds(WorldMaster& master) {
  ManySoundsManager& manager = master.object().AddChild("ManySounds").Add<ManySoundsManager>();
  manager.master = &master;
  master.manySoundsManager = &manager;
  for (const SoundDesign& design : soundDesigns) {
    // The child's name is the one place where the type is kept, as nothing else from that column
    // is copied to the sound.
    SceneObject& object = manager.object().AddChild(std::string(ManySoundsManager::NameOf(design.type)));
    ManySound& sound = object.Add<ManySound>();
    sound.audioSourcePool = &AddPool(object, design.voices, 0.5f);
    sound.clips = AudioClip::LoadTakes(design.clips);
    sound.timeSpacing = design.timeSpacing;
    sound.clickSoundSpacing = design.clickSoundSpacing;
    sound.attenuator = design.attenuator;
    // The wobble is an amount and not a switch, despite the field's name. Lighthouse and spire
    // have 0, so their pitch stays as recorded.
    sound.usePropPitch = design.pitchWobble;
    // Each sound begins at full strength.
    sound.attenuation = 1;
  }
}

// The clip's name also names the child. Volume and distance are left to the caller, since wind and
// water differ in both.
AudioSource& AddLoop(WorldMaster& master, const char* clip) {
  AudioSource& source = master.object().AddChild(clip).Add<AudioSource>();
  source.clip = AudioClip::Load(clip);
  source.group = WorldGroup();
  source.loop = source.playOnEnable = true;
  return source;
}

}  // namespace

void AddSound(WorldMaster& master) {
  AddManySounds(master);
  // Sixteen voices and a stronger sense of place than the 0.5 given to the building sounds.
  master.audioSourcePool = &AddPool(master.object().AddChild("ClickSounds"), 16, 0.8f);
  master.uiAudioSourcePool = &master.object().AddChild("UiAudio").Add<UiAudio>();
  master.uiAudioSourcePool->Fill();

  AudioSource& wind = AddLoop(master, "ambience");
  // Starts silent, and AmbientSound then fades it in, so the wind does not break in at full
  // volume.
  wind.volume = 0;
  wind.object().Add<AmbientSound>().audioSource = &wind;

  AudioSource& water = AddLoop(master, "water");
  water.volume = 0.7f;
  water.spatialBlend = 0.75f;
  water.fullVolumeDistance = waterDistance;
  water.object().Add<WaterSound>().master = &master;
}

}  // namespace Isleforge
