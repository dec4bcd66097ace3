// Reading the scene's depth. Inverse depth is linear across a plane, so a pixel that is not midway between two opposite
// neighbours lies where the surface bends or ends.
#include "Blit.glsl"

uniform sampler2D _DepthTex;  // as large as _MainTex

#ifdef FRAGMENT
float Nearness(ivec2 pixel) {
  float depth = textureLod(_DepthTex, (vec2(pixel) + 0.5) * _MainTex_TexelSize.xy, 0.0).r;
  return (depth * 2.0 - 1.0 - _ViewToClip[2][2]) / _ViewToClip[3][2];
}

// In world units, at that nearness.
float PixelSize(float nearness) { return 2.0 / (nearness * _ViewToClip[1][1] * _MainTex_TexelSize.w); }

// How far the scene lies behind `here` on either side of a pixel, in world units.
vec2 Behind(ivec2 pixel, ivec2 offset, float here) {
  ivec2 room = min(pixel, ivec2(_MainTex_TexelSize.zw) - 1 - pixel);
  offset = clamp(offset, -room, room);
  return (here - vec2(Nearness(pixel + offset), Nearness(pixel - offset))) / (here * here);
}
#endif
