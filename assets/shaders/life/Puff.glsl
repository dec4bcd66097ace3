// Dust and spray: balls that the light goes through, and that melt away at their rims.
#pragma queue transparent +30
#pragma blend premultiplied
#pragma zwrite off
#include "Particle.glsl"

uniform vec2 _DensityAndSoftness;

#ifdef FRAGMENT
void main() {
  vec3 facing = normalize(normal);
  float thickness = smoothstep(0.1, _DensityAndSoftness.y, dot(facing, normalize(_CameraPos - world)));
  fragColor = Shade(albedo, world, normalize(facing + vec3(0, 1.6, 0)), 0.2 * OpenLight()) * thickness * _DensityAndSoftness.x;
}
#endif
