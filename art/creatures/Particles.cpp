/*
 * Makes the small models for particles, centred on the origin and left in the default white. Each
 * comes from its own function, and AddParticles files them by name.
 */
#include "art/creatures/Models.h"

namespace Art::Creatures {
namespace {

/// A little brick. Its faces stand a hair apart, so that their edges stay sharp.
Model Chip() {
  Model face;
  // At 0.499 from the middle instead of 0.5, the corners of neighbouring faces differ in position,
  // so their normals are not merged.
  face.AddSheet(1, 1, [](int x, int y) { return Model::Vertex{{x - 0.5f, y - 0.5f, -0.499f}}; });
  Model chip;
  for (float3 turn : {float3(0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
    // The face is turned first and squeezed afterwards, so all six sides fit the same brick of 1
    // by 0.45 by 0.65.
    chip.Add(face, Trs(float3(0), noRotation, {1, 0.45f, 0.65f}) * Trs(float3(0), Euler(turn), float3(1)));
  }
  return chip;
}

Model Ball(int sides) {
  Model ball;
  ball.AddEllipsoid(float3(0), float3(0.5f), {}, sides);
  return ball;
}

/// A level square, with UVs from −1 to 1.
Model Patch() {
  Model patch;
  patch.AddSheet(1, 1, [](int x, int z) {
    return Model::Vertex{{x - 0.5f, 0, z - 0.5f}, {.uv = float2(x, z) * 2.f - 1.f}};
  });
  return patch;
}

Model Feather() {
  constexpr float widths[] = {0, 0.03f, 0.14f, 0.18f, 0.13f, 0};
  Model feather;
  feather.AddSheet(2, 5, [&](int across, int along) {
    // The widths of 0 close both ends to a point. The height below curls the feather along its
    // length and lifts its edges above the middle.
    const float x = (across - 1) * widths[along], z = along / 5.f - 0.5f;
    return Model::Vertex{{x, 0.7f * z * z + 0.4f * std::abs(x), z}};
  });
  feather.twoSided = true;
  return feather;
}

}  // namespace

void AddParticles(Models& models) {
  models["chip"] = Chip();
  models["puff"] = Ball(9);
  models["drop"] = Ball(6);
  models["patch"] = Patch();
  models["feather"] = Feather();
}

}  // namespace Art::Creatures
