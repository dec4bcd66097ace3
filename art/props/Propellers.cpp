#include "art/props/Part.h"

namespace Isleforge::PropArt {
namespace {

using namespace Paints;

constexpr float hubY = -76, bladeLength = 56;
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
  motor.Lathe(iron, float3(0), 6, {{4, hubY}, {4, -42}})
      .Lathe(copper, float3(0), 8, {{0, -46}, {13, -42}, {19, -26}, {19, 2}}, Shape::Shading::Smooth);
  splash.Lathe(white, float3(0), 12, {{splashRadius, 0}, {0, 0}});
  catalogue.Add(Part("propeller")
                    .Ranked(Rank::building, Sound::Propeller)
                    .Fills(Layer::Object, {-45, hubY - 14, -45}, {45, 0, 45})
                    .Shows(motor)
                    .With(Part("rotor", Role::Propeller)
                              .At({0, hubY, 0})
                              .Shows(Rotor())
                              .With(Part("splash", Role::Splash).Shows(splash))));
}

}  // namespace Isleforge::PropArt
