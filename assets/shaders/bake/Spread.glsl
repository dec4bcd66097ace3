// Blurs the layers' cover into the three measures of `_AoTex`.
#include "Blit.glsl"
#include "Layers.glsl"
#include "Noise.glsl"

#ifdef FRAGMENT
float Cover(vec2 center, float radius, int taps, float turn) {
  mat2 spin = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * radius * _Tex3dUvSize.z;
  float sum = 0.0;
  for (int i = 0; i < taps; ++i) sum += textureLod(_MainTex, center + spin * Spiral(i, taps), 0.0).a;
  return sum / float(taps);
}

void main() {
  vec2 tile = floor(uv / _Tex3dUvSize.xy);
  vec2 inTile = uv - tile * _Tex3dUvSize.xy;
  float layer = tile.x + tile.y * _Tex3dUvSize.w;

  float near = Cover(uv, 0.25, 4, 0.0);
  float wide = Cover(uv, 1.6, 18, 0.0);
  float above = Cover(inTile + TileOrigin(layer + 1.0), 1.2, 12, 1.0);
  float high = Cover(inTile + TileOrigin(layer + 2.0), 1.7, 10, 2.0);
  fragColor = vec4(near, 0.4 * wide + 0.4 * above + 0.2 * high, wide, 1);
}
#endif
