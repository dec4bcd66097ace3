/*
 * Builds what a click shows and sounds like. A short-lived EffectMaker creates the particle
 * systems below one "Effects" object, and AddEffects stores pointers to them in the ClickEffect
 * beside the loaded clips. The systems, materials and models live on in the scene and its asset
 * shelf, so nothing may keep a reference to the maker itself. The patter of the chips is added
 * last, since it needs the finished chip system.
 */
#include "app/world/WorldSetup.h"
#include "dressing/effects/AssetShelf.h"
#include "dressing/effects/ClickEffect.h"
#include "dressing/effects/ClickParticleSound.h"
#include "dressing/effects/VoxelBobEffect.h"
#include "engine/particles/ParticleSystem.h"
#include "world/LayerMaster.h"

namespace Isleforge {
namespace {

using Facing = ParticleSettings::Facing;
using Kind = ParticleShape::Kind;

/// The particle shader reads red as a place in the palette, and green as how far that colour is paled to white.
constexpr Color Paled(float amount) { return {0, amount, 0, 1}; }

// Holds only references, to the root, to the shelf that it adds there and to two materials from
// that shelf, so it can be dropped once the systems are made. Each public method builds one effect
// and returns the system that stands for it.
class EffectMaker {
 public:
  explicit EffectMaker(SceneObject& root)
      : root(root),
        shelf(root.Add<AssetShelf>()),
        solid(shelf.NewMaterial("life/Chip")),
        foam(shelf.NewMaterial("life/Ripple")) {}

  /// They bounce down the town, and each leaves a ring where it sinks.
  ParticleSystem& Chips() {
    ParticleSystem& chips = Add(root, "Chips", "chip", solid);
    // Chips start from within a box. Red stays 0 in the start colour, the first place in the
    // palette, and the green of 0.05 pales that colour only slightly.
    chips.shape.kind = Kind::Box;
    chips.startColor = Paled(0.05f);
    chips.settings = {.burstCount = 9,
                      .burstCountPerArea = 2,
                      .maxParticles = 160,
                      .lifetime = {1.2f, 2.2f},
                      .size = {0.09f, 0.17f},
                      .speed = {2, 3.4f},
                      .lift = {2, 4},
                      .spin = {300, 800},
                      .gravity = 13,
                      .drag = 0.6f,
                      .growing = 0.04f,
                      .shrinking = 0.25f,
                      .collisionMask = LayerMaster::clickMask,
                      .triggerBelow = 0};

    // The rings lie beside the chips, not below them, and are played by the handler that follows,
    // with one ring for each sunk chip.
    ParticleSystem& rings = Ripples(root, 1, {0.6f, 1}, {0.7f, 1});
    // The captured name is itself a reference, so the handler reaches the system in the scene and
    // stays valid after this method returns. It must not outlive that system.
    chips.onTrigger.Add([&rings](std::span<const Particle> sunk) {
      for (const Particle& chip : sunk) rings.PlayAt(chip.position);
    });
    return chips;
  }

  ParticleSystem& Dust() {
    // Haze makes a new material here, so the softness of the dust can change without touching the
    // splash.
    ParticleSystem& dust = Add(root, "Dust", "puff", Haze(0.6f, 1));
    dust.shape = {.kind = Kind::Ring, .position = {0, -0.55f, 0}, .scale = float3(0.9f)};
    dust.startColor = Paled(0.78f);
    // The strong drag soon brakes the outward burst, while the negative gravity lets the puffs
    // drift upwards.
    dust.settings = {.burstCount = 26,
                     .lifetime = {0.4f, 0.8f},
                     .size = {0.25f, 0.55f},
                     .speed = {0.8f, 3},
                     .lift = {0, 0.9f},
                     .gravity = -1.6f,
                     .drag = 6,
                     .growing = 0.18f,
                     .shrinking = 0.8f};
    return dust;
  }

  /// A crown of drops, froth at its foot, and rings that spread.
  ParticleSystem& Splash() {
    // The froth and the rings become children of the drops, and only the drops are returned, so
    // the caller holds one system for the whole splash. Keep them parented this way if another
    // layer is added.
    ParticleSystem& drops = Add(root, "Splash", "drop", Haze(0.95f, 0.4f));
    drops.shape = {.kind = Kind::Ring, .position = {0, 0.02f, 0}, .scale = float3(1.4f)};
    drops.startColor = Paled(1);
    // Each drop is stretched or turned along its path by the facing. Gravity pulls the crown down
    // again, unlike in the dust, where it is negative.
    drops.settings = {.burstCount = 64,
                      .lifetime = {0.6f, 0.9f},
                      .size = {0.04f, 0.1f},
                      .speed = {0.6f, 1.8f},
                      .lift = {1.8f, 4.6f},
                      .gravity = 12,
                      .facing = Facing::AlongVelocity,
                      .triggerBelow = 0};

    ParticleSystem& froth = Add(drops.object(), "Froth", "puff", Haze(0.85f, 0.7f));
    froth.shape = {.kind = Kind::Ring, .position = {0, -0.04f, 0}, .scale = float3(1.35f)};
    froth.startColor = Paled(1);
    froth.settings = {.burstCount = 36,
                      .lifetime = {0.4f, 0.7f},
                      .size = {0.2f, 0.42f},
                      .speed = {0.8f, 1.5f},
                      .lift = {0.3f, 0.9f},
                      .gravity = 2.5f,
                      .drag = 3,
                      .growing = 0.15f,
                      .shrinking = 0.8f};

    // Three wide rings for each burst. The cap of 48 in Ripples leaves room for 48 / 3 = 16 such
    // bursts at once.
    Ripples(drops.object(), 3, {3, 5.5f}, {1, 2});
    return drops;
  }

  /// Beads of the picked paint, which swell out of the block and float off.
  ParticleSystem& ColourPick() {
    ParticleSystem& beads = Add(root, "Colour Pick", "puff", solid);
    // Without a position of its own, the sphere stays centred on the spot where the effect is
    // played, and its scale of 1.1 lets the beads come out round the block.
    beads.shape = {.kind = Kind::Sphere, .scale = float3(1.1f)};
    beads.startColor = Paled(0.2f);
    beads.settings = {.burstCount = 48,
                      .lifetime = {0.6f, 1.1f},
                      .size = {0.06f, 0.18f},
                      .speed = {1.8f, 3.2f},
                      .gravity = -3,
                      .drag = 5,
                      .growing = 0.15f,
                      .shrinking = 0.6f};
    return beads;
  }

 private:
  // Density and softness are stored in the material, so each call makes a new one. Sharing one
  // would give dust, drops and froth the values that were set last.
  const Material& Haze(float density, float softness) {
    Material& material = shelf.NewMaterial("life/Puff");
    material.SetVector("_DensityAndSoftness", {density, softness, 0, 0});
    return material;
  }

  // The common way to make a system: a named child on the no-shadows layer, so that passing
  // particles leave no mark in the baked shadow. The model and the material must outlive the
  // system, which holds for those taken from the shelf.
  ParticleSystem& Add(SceneObject& parent, const char* name, const char* model, const Material& material) {
    SceneObject& object = parent.AddChild(name);
    object.layer = LayerMaster::noShadowsLayer;
    return object.Add<ParticleSystem>(shelf.Model(model), material);
  }

  ParticleSystem& Ripples(SceneObject& parent, int count, ParticleSettings::Span size,
                          ParticleSettings::Span lifetime) {
    ParticleSystem& rings = Add(parent, "Ripples", "patch", foam);
    // A scale of zero makes all rings of a burst start from the same point. They are raised by
    // 0.02 so that they do not lie in the same plane as the water.
    rings.shape = {.position = {0, 0.02f, 0}, .scale = float3(0)};
    // Growing over the whole life with no shrinking is what makes a ring spread until it is gone.
    // Each call has its own system, so chips and splashes do not compete for these 48 places.
    rings.settings = {.burstCount = count,
                      .maxParticles = 48,
                      .lifetime = lifetime,
                      .size = size,
                      .facing = Facing::Level,
                      .growing = 1,
                      .shrinking = 0};
    return rings;
  }

  SceneObject& root;
  // Must stay declared before the two materials: members are initialised in the order of
  // declaration, and both materials are made by the shelf.
  AssetShelf& shelf;
  const Material& solid;
  const Material& foam;
};

void LoadClips(ClickEffect& effect) {
  effect.addClips = AudioClip::LoadTakes("add");
  effect.addClips1 = AudioClip::LoadTakes("add-settle");
  effect.removeClips = AudioClip::LoadTakes("remove");
  effect.removeClips1 = AudioClip::LoadTakes("remove-crumble");
  effect.splashClips = AudioClip::LoadTakes("splash");
  effect.colorPickClips = AudioClip::LoadTakes("colour-pick");
}

}  // namespace

void AddEffects(WorldMaster& master) {
  SceneObject& root = master.object().AddChild("Effects");
  master.voxelBobEffect = &root.Add<VoxelBobEffect>();
  ClickEffect& effect = root.Add<ClickEffect>();
  master.clickEffect = &effect;
  effect.master = &master;
  LoadClips(effect);

  EffectMaker maker(root);
  effect.particle = &maker.Chips();
  effect.dust = &maker.Dust();
  effect.voxelSplash = &maker.Splash();
  effect.colorPickEffect = &maker.ColourPick();

  // Goes on the chips' own object and reads effect.particle, so Chips must have been called first.
  ClickParticleSound& patter = effect.particle->object().Add<ClickParticleSound>();
  patter.master = &master;
  patter.particles = effect.particle;
  patter.lowestSpeed = 3.5f;
}

}  // namespace Isleforge
