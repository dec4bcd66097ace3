// Finds the hollows that are too small for the baked occlusion: under eaves and sills, and round the feet of things.
// Each pixel of a 2 x 2 block looks in other directions, so the block must be averaged.
#include "Depth.glsl"
#include "Noise.glsl"

#ifdef FRAGMENT
const float reach = 0.3;
const int pairs = 4;

void main() {
  ivec2 place = ivec2(gl_FragCoord.xy);
  ivec2 pixel = min(place * 2, ivec2(_MainTex_TexelSize.zw) - 1);
  int phase = (place.x & 1) + 2 * (place.y & 1);
  float here = Nearness(pixel), pixelSize = PixelSize(here);
  vec2 turn = vec2[](vec2(1, 0), vec2(0.7, 0.7), vec2(-0.62, 0.62), vec2(0, 1.15))[phase] * reach / pixelSize;

  float hollow = 0.0;
  for (int i = 0; i < pairs; ++i) {
    vec2 tap = Spiral(i, pairs);
    ivec2 offset = ivec2(round(mat2(turn, -turn.y, turn.x) * tap * length(tap)));
    vec2 behind = Behind(pixel, offset, here);
    vec2 sines = behind * inversesqrt(behind * behind + dot(vec2(offset), vec2(offset)) * pixelSize * pixelSize + 1e-4);
    float touches = 1.0 - smoothstep(reach, reach * 2.5, -min(behind.x, behind.y));
    hollow += saturate(-sines.x - sines.y) * touches;
  }
  fragColor = vec4(hollow / float(pairs));
}
#endif
