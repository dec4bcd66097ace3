// The town's shadow on the water.
#pragma queue transparent -300
#include "Layers.glsl"
#include "OnWater.glsl"
#include "Shadow.glsl"

varying vec3 world;

#ifdef VERTEX
void main() {
  world = WorldPosition();
  gl_Position = OnWater(world);
}
#else
void main() {
  vec2 ripple = sin(world.zx * 7.0 + _Time * vec2(0.9, 1.1) + sin(world.xz * 3.1)) * 0.025;
  vec3 center = (_WorldToShadow * vec4(world, 1)).xyz;
  vec3 sway = mat3(_WorldToShadow) * vec3(ripple.x, 0, ripple.y);
  // Water scatters what falls on it, so its shadows are softer than those on stone.
  float turn = Dither(gl_FragCoord.xy) * 6.2832, sun = 0.0;
  mat2 spin = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * 0.1;
  for (int i = 0; i < 4; ++i) {
    vec2 tap = spin * Spiral(i, 4);
    sun += SunAt(center + sway * (i % 2 == 0 ? 1.6 : 0.5) + mat3(_WorldToShadow) * vec3(tap.x, 0, tap.y));
  }
  float shadow = 1.0 - 0.25 * sun;
  vec3 built = BuiltInLayer(world.xz, 0.0);
  float shade = shadow * 0.26 * _SunColor.b * (1.0 - Haze(world)) + built.g * 0.08 + built.r * 0.1;
  fragColor = vec4(_ShadowColor * vec3(0.06, 0.3, 0.46), 1) * shade * _ShadingTexLightStack.y;
}
#endif
