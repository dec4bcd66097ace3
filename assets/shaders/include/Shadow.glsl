#include "Atmosphere.glsl"
#include "Noise.glsl"

uniform sampler2DShadow _ShadowTex;
uniform vec4 _ShadowTex_TexelSize;
uniform mat4 _WorldToShadow;
uniform mat4 _ShadowToWorld;
uniform vec2 _ShadowRange;  // the depth of the shadow's box, and its inverse

#ifdef FRAGMENT
// How much of the sun a surface sees. `softness` is half the width of a shadow's edge, in world units.
float SunVisibility(vec3 world, vec3 normal, float softness) {
  const int taps = 6;
  float side = length(_ShadowToWorld[0].xyz);
  float texel = side * _ShadowTex_TexelSize.x;
  float radius = max(softness, 1.2 * texel);

  // The taps follow the surface's slope, so that it does not shadow itself.
  vec3 center = (_WorldToShadow * vec4(world + normal * (0.008 + 1.3 * texel), 1)).xyz;
  vec3 slope = normal * mat3(_ShadowToWorld);
  vec2 gradient = clamp(-slope.xy / min(slope.z, -1e-3), -3.0 * side * _ShadowRange.y, 3.0 * side * _ShadowRange.y);
  center.z = min(center.z - 0.01 * _ShadowRange.y, 0.9999);

  float turn = Dither(gl_FragCoord.xy) * 6.2831853;
  vec2 spin = vec2(cos(turn), sin(turn)) * radius / max(side, 1.0);
  float seen = 0.0;
  for (int i = 0; i < taps; ++i) {
    vec2 tap = Spiral(i, taps);
    vec2 offset = tap.x * spin + tap.y * vec2(-spin.y, spin.x);
    seen += texture(_ShadowTex, vec3(center.xy + offset, min(center.z + dot(offset, gradient), 0.9999)));
  }
  return seen / float(taps);
}
#endif
