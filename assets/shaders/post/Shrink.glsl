// Scales the picture down for a blur. With LIGHTS it keeps only what shines in the blue of night.
#include "Blit.glsl"

uniform vec2 _BlurStep;  // one texel of the result

#ifdef FRAGMENT
vec3 Tap(vec2 corner) {
  vec3 color = texture(_MainTex, uv + corner * _BlurStep * 0.25).rgb;
#ifdef LIGHTS
  color *= smoothstep(0.55, 0.9, color.r);
#endif
  return color;
}

void main() { fragColor = vec4((Tap(vec2(-1, -1)) + Tap(vec2(-1, 1)) + Tap(vec2(1, -1)) + Tap(vec2(1, 1))) / 4.0, 1); }
#endif
