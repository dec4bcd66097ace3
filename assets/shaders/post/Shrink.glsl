// Scales the picture down for a blur. With LIGHTS it keeps only what shines in the blue of night.
#include "Blit.glsl"

uniform vec2 _BlurStep;  // one texel of the result

#ifdef FRAGMENT
vec3 Tap(vec2 corner) {
  vec3 color = texture(_MainTex, uv + corner * _BlurStep / 3.0).rgb;
#ifdef LIGHTS
  color *= smoothstep(0.6, 0.9, color.r) * smoothstep(0.0, 0.15, color.r - color.b);
#endif
  return color;
}

void main() {
  vec3 sum = vec3(0);
  for (int i = 0; i < 9; ++i) sum += Tap(vec2(i % 3 - 1, i / 3 - 1));
  fragColor = vec4(sum / 9.0, 1);
}
#endif
