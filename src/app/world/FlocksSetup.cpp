/*
 * Sets up the birds and the butterflies below one "Flocks" object whose asset shelf supplies their
 * meshes and materials. Each flock receives its pose meshes, a parent for active creatures, a
 * parent for spare ones, and a function that builds one more creature below a given parent. Those
 * functions can run long after AddFlocks has returned, so they capture references to assets on the
 * shelf and not to anything local. Both flocks share one creature material, and each renderer
 * carries its own tint and phase.
 */
#include "app/world/WorldSetup.h"
#include "dressing/effects/AssetShelf.h"
#include "dressing/life/Bird.h"
#include "dressing/life/Butterfly.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "world/LayerMaster.h"

namespace Isleforge {
namespace {

// Handed out in turn by the butterfly factory, which takes the length from the array, so colours
// can be added or removed here alone.
constexpr Color butterflyColours[] = {Rgb(0xffe06e), Rgb(0xfffaf0), Rgb(0xff9c50), Rgb(0x96c8ff), Rgb(0xffb4d2)};

/// The town's shadow is baked, so nothing that moves may cast one.
SceneObject& AddPart(SceneObject& parent, const char* name) {
  SceneObject& part = parent.AddChild(name);
  part.layer = LayerMaster::noShadowsLayer;
  return part;
}

/// `phase` keeps one creature's wings out of step with the next one's.
MeshFilter& AddPose(SceneObject& parent, const Material& material, Color tint, float phase) {
  SceneObject& pose = AddPart(parent, "Pose");
  // The filter starts without a mesh. The pose meshes are held by the flock, and the returned
  // filter is where one of them can be put.
  MeshFilter& filter = ShowMesh(pose, nullptr, &material);
  // Written to the renderer's own properties and not to the material, which every creature shares.
  // A tint set on the material would recolour them all.
  pose.Get<MeshRenderer>()->properties.SetVector("_TintAndPhase", float4(float3(tint), phase));
  return filter;
}

// Builds a body with two pose filters, and a flat shade. The shade hangs from the bird and not
// from its body, so moving the body alone leaves the shade where it is.
Bird& NewBird(SceneObject& parent, const Material& plumage, Mesh& patch, const Material& shadow) {
  Bird& bird = parent.AddChild("Bird").Add<Bird>();
  // Drawn once and given to both filters, so that the two poses of one bird beat in step.
  const float phase = Random::Value();
  bird.body = &bird.object().AddChild("Body");
  bird.mf0 = &AddPose(*bird.body, plumage, Color(1), phase);
  bird.mf1 = &AddPose(*bird.body, plumage, Color(1), phase);
  bird.shade = &AddPart(bird.object(), "Shade");
  ShowMesh(*bird.shade, &patch, &shadow);
  return bird;
}

// The cap of 64 holds eight full bursts of 8 feathers.
ParticleSystem& AddFeathers(SceneObject& parent, AssetShelf& shelf) {
  auto& feathers =
      AddPart(parent, "Feathers").Add<ParticleSystem>(shelf.Model("feather"), shelf.NewMaterial("life/Chip"));
  feathers.shape = {.position = {0, 0, 0.1f}, .scale = float3(0.12f)};
  // With green at 1 the shader pales the colour fully, so the feathers are white whatever place in
  // the palette red names.
  feathers.startColor = {0, 1, 0, 1};
  feathers.settings = {.burstCount = 8,
                       .maxParticles = 64,
                       .lifetime = {1.4f, 2.4f},
                       .size = {0.08f, 0.13f},
                       .speed = {0.5f, 1.4f},
                       .lift = {0.4f, 1.2f},
                       .spin = {90, 260},
                       .gravity = 1.1f,
                       .drag = 3.5f,
                       .growing = 0.03f,
                       .triggerBelow = 0};
  return feathers;
}

void AddBirds(WorldMaster& master, AssetShelf& shelf, const Material& plumage) {
  SceneObject& root = shelf.object().AddChild("Birds");
  BirdFlock& flock = root.Add<BirdFlock>();
  master.flock = &flock;
  flock.master = &master;
  flock.sitMesh = &shelf.Model("gull-sit");
  flock.halfSitMesh = &shelf.Model("gull-half-sit");
  flock.standMesh = &shelf.Model("gull-stand");
  flock.landMesh = &shelf.Model("gull-land");
  flock.flapMesh = &shelf.Model("gull-flap");
  flock.flyMesh = &shelf.Model("gull-fly");
  flock.glideMesh = &shelf.Model("gull-glide");
  flock.featherEffect = &AddFeathers(root, shelf);
  flock.activeBirds = &root.AddChild("Active");
  // Created inactive, unlike its neighbour, so birds parked here rest until they are moved back.
  flock.disabledBirds = &root.AddChild("Spare", false);
  // The patch mesh and the shade material are fetched once, when the function is made, and then
  // shared by every bird it builds. Fetching them inside the body would make a new material for
  // each bird.
  flock.srcBird = [&plumage, &patch = shelf.Model("patch"), &shadow = shelf.NewMaterial("life/Shade")](
                      SceneObject& parent) -> Bird& { return NewBird(parent, plumage, patch, shadow); };
}

void AddButterflies(WorldMaster& master, AssetShelf& shelf, const Material& wings) {
  SceneObject& root = shelf.object().AddChild("Butterflies");
  ButterflyFlock& flock = root.Add<ButterflyFlock>();
  master.butterflyFlock = &flock;
  flock.master = &master;
  flock.flapMesh = &shelf.Model("butterfly-flap");
  flock.sitMesh = &shelf.Model("butterfly-sit");
  flock.sitFlapMesh = &shelf.Model("butterfly-sit-flap");
  flock.activeButterflies = &root.AddChild("Active");
  flock.disabledButterflies = &root.AddChild("Spare", false);
  // The counter lives in the lambda, which is why it is mutable. Butterflies 0 to 4 take the five
  // colours in order, and the sixth, with 5 % 5 = 0, starts again at the first.
  flock.srcButterfly = [&wings, made = size_t{0}](SceneObject& parent) mutable -> Butterfly& {
    Butterfly& butterfly = parent.AddChild("Butterfly").Add<Butterfly>();
    const Color colour = butterflyColours[made++ % std::size(butterflyColours)];
    butterfly.model = &AddPose(butterfly.object(), wings, colour, Random::Value());
    return butterfly;
  };
}

}  // namespace

void AddFlocks(WorldMaster& master) {
  // The shelf sits on the parent of both flocks, so its assets last as long as they do.
  AssetShelf& shelf = master.object().AddChild("Flocks").Add<AssetShelf>();
  const Material& creature = shelf.NewMaterial("life/Creature");
  AddBirds(master, shelf, creature);
  AddButterflies(master, shelf, creature);
}

}  // namespace Isleforge
