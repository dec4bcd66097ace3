/*
 * Builds a hanging propeller and adds it to the catalogue as a tree of parts: a fixed motor
 * reaching from about y = 0 down to the hub, a rotor placed at the hub, and a splash disc nested
 * in the rotor. The blades are modelled about the origin, so the rotor part's position alone
 * decides where they sit.
 */
#include "art/props/Part.h"

namespace Isleforge::PropArt {
namespace {

using namespace Paints;

constexpr float hubY = -80, bladeLength = 56;
/// As in world/Downwash.glsl.
constexpr float splashRadius = 0.55f * blockSize;

Shape Rotor() {
  Shape blade, rotor;
  blade.Sheet(white, {{6, 0, -4}, {36, 0, -14}, {36, 0, 14}, {6, 0, 4}});
  blade.Sheet(poppy, {{36, 0, -14}, {50, 0, -11}, {bladeLength, 0, 0}, {50, 0, 11}, {36, 0, 14}});
  for (const float turn : {0, 120, 240}) rotor.Add(blade, float3(0), {28, turn, 0});
  return rotor.Ball(brass, float3(0), {11, 13, 11});
}

}  // namespace

void AddPropellers(Catalogue& catalogue) {
  Shape motor, splash;
  motor.Lathe(iron, float3(0), 6, {{4, hubY}, {4, -48}})
      .Lathe(copper, float3(0), 8, {{0, -54}, {13, -48}, {19, -30}, {19, 2}}, Shape::Shading::Smooth);
  // Running from rim to centre at one height makes `Lathe` close it as a single lid facing up.
  splash.Lathe(white, float3(0), 12, {{splashRadius, 0}, {0, 0}});
  catalogue.Add(Part("propeller")
                    .Ranked(Rank::building, Sound::Propeller)
                    .Fills(Layer::Object, {-48, hubY - 14, -48}, {48, 0, 48})
                    .Shows(motor)
                    .With(Part("rotor", Role::Propeller)
                              .At({0, hubY, 0})
                              .Has(Trait::FitsCell)
                              .Shows(Shape().Add(Rotor(), float3(0), float3(0), float3(1.2f)))
                              .With(Part("splash", Role::Splash).Shows(splash))));
}

}  // namespace Isleforge::PropArt
