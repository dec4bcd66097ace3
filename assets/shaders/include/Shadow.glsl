#include "Atmosphere.glsl"
#include "Noise.glsl"

uniform sampler2DShadow _ShadowTex;
uniform vec4 _ShadowTex_TexelSize;
uniform mat4 _WorldToShadow;
uniform mat4 _ShadowToWorld;
uniform vec2 _ShadowRange;  // the depth of the shadow's box, and its inverse

#ifdef FRAGMENT
float SunAt(vec3 inShadowBox) { return texture(_ShadowTex, vec3(inShadowBox.xy, min(inShadowBox.z, 0.9999))); }

// How much of the sun a surface sees. `softness` is half the width of a shadow's edge, in world units.
float SunVisibility(vec3 world, vec3 normal, float softness) {
  float side = length(_ShadowToWorld[0].xyz);
  float texel = side * _ShadowTex_TexelSize.x;
  float radius = max(softness, 1.2 * texel);

  // The taps follow the surface's slope, so that it does not shadow itself.
  vec3 center = (_WorldToShadow * vec4(world + normal * (0.008 + 1.3 * texel), 1)).xyz;
  vec3 slope = normal * mat3(_ShadowToWorld);
  vec2 gradient = clamp(-slope.xy / min(slope.z, -1e-3), -3.0 * side * _ShadowRange.y, 3.0 * side * _ShadowRange.y);
  center.z = min(center.z - 0.01 * _ShadowRange.y, 0.9999);

  // Four taps at two distances, turned differently in each pixel.
  vec2 spin = normalize(vec2(Dither(gl_FragCoord.xy), Dither(gl_FragCoord.yx)) - 0.499) * radius / max(side, 1.0);
  vec3 far = vec3(spin, dot(spin, gradient));
  vec3 near = vec3(-spin.y, spin.x, dot(vec2(-spin.y, spin.x), gradient)) * 0.55;
  return (SunAt(center + far) + SunAt(center - far) + SunAt(center + near) + SunAt(center - near)) * 0.25;
}
#endif
