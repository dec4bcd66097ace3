// Darkens creases and silhouettes, and the hollows beside them. Inverse depth is linear across a plane, so a pixel that
// is not midway between two opposite neighbours lies where the surface bends or ends.
#include "Atmosphere.glsl"
#include "Blit.glsl"
#include "Noise.glsl"

uniform sampler2D _DepthTex;
uniform vec4 _AaLineBoth;

#ifdef FRAGMENT
float Nearness(ivec2 pixel) {
  float depth = texelFetch(_DepthTex, clamp(pixel, ivec2(0), ivec2(_Viewport.zw) - 1), 0).r;
  return (depth * 2.0 - 1.0 - _ViewToClip[2][2]) / _ViewToClip[3][2];
}

// How far the surface lies behind `here` on either side of a pixel, in world units.
vec2 Behind(ivec2 pixel, ivec2 offset, float here) {
  return (here - vec2(Nearness(pixel + offset), Nearness(pixel - offset))) / (here * here);
}

float Line(vec2 behind, float stride) {
  vec2 angles = atan(behind / stride);
  float bend = angles.x + angles.y;
  float drop = (behind.x + behind.y) / (stride * 4.0 + 0.05);
  return max(smoothstep(0.25, 0.9, abs(bend)) * (bend > 0.0 ? 0.55 : 0.4), smoothstep(0.5, 1.5, drop));
}

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  vec4 scene = texelFetch(_MainTex, pixel, 0);
  vec3 color = scene.rgb / max(scene.a, 0.01);
  float here = Nearness(pixel);
  float pixelSize = 2.0 / (here * _ViewToClip[1][1] * _Viewport.w);

  int width = int(max(_AaLineBoth.w * 0.75, 1.0) + 0.25);
  float stride = pixelSize * float(width);
  float line = max(Line(Behind(pixel, ivec2(width, 0), here), stride), Line(Behind(pixel, ivec2(0, width), here), stride));
  line *= (1.0 - 0.6 * smoothstep(0.015, 0.08, stride)) * (1.0 - smoothstep(0.2, 0.5, stride));

  vec3 inked = color * mix(color, vec3(0.5, 0.5, 0.58), 0.6);
  fragColor = vec4(mix(color, inked, line * 0.7), 1);
}
#endif
