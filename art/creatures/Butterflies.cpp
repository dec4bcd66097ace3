#include "art/creatures/Models.h"

// A butterfly that faces +z, with its feet at the origin. It is white, for each to be given a colour of its own.
namespace Art::Creatures {
namespace {

constexpr float bodyHeight = 0.008f;
constexpr Paint pale{Color(1)};
constexpr Paint rim{Color(0.76f, 0.66f, 0.62f, 1)};
constexpr Paint body{Color(0.25f, 0.22f, 0.25f, 1)};

/// A fan round the body, with a darker rim. The outline runs from the head to the tail.
Model Wing(float raisedDegrees, float beatDegrees) {
  constexpr float2 outline[] = {{.006f, .016f},  {.028f, .046f},  {.054f, .052f},  {.062f, .034f},  {.052f, .008f},
                                {.034f, -.002f}, {.048f, -.014f}, {.044f, -.036f}, {.024f, -.044f}, {.005f, -.018f}};
  constexpr float rings[] = {0, 1.05f, 1.35f};
  Model wing;
  wing.AddSheet(2, std::size(outline) - 1, [&](int ring, int fromTail) {
    const float2 flat = outline[std::size(outline) - 1 - fromTail] * rings[ring];
    const float3 position = Euler(0, 0, raisedDegrees) * float3(flat.x, 0, flat.y) + Axis::up * bodyHeight;
    return Model::Vertex{position, ring == 2 ? rim : pale, {{0, bodyHeight}, beatDegrees * degToRad, -5 * flat.y}};
  });
  return wing;
}

Model Butterfly(float raisedDegrees, float beatDegrees, float beatsPerSecond) {
  Model butterfly;
  butterfly.AddEllipsoid({0, bodyHeight, 0}, {0.005f, 0.005f, 0.032f}, body, 4);
  butterfly.AddBothSides(Wing(raisedDegrees, beatDegrees));
  butterfly.beatsPerSecond = beatsPerSecond;
  butterfly.twoSided = true;
  return butterfly;
}

}  // namespace

void AddButterflies(Models& models) {
  models["butterfly-flap"] = Butterfly(22, 56, 7);
  models["butterfly-sit"] = Butterfly(52, 0, 0);
  models["butterfly-sit-flap"] = Butterfly(44, 36, 0.8f);
}

}  // namespace Art::Creatures
