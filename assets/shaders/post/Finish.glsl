// The last pass of a world camera. SMOOTH softens stair-steps, GLOW adds the lamps' haloes, DIM blends in the blur.
#include "Blit.glsl"
#include "Noise.glsl"

uniform sampler2D _GlowTex;
uniform sampler2D _SpillTex;
uniform sampler2D _BlurTex;
uniform vec4 _Dim;
uniform vec4 _Lamp;

#ifdef FRAGMENT
vec3 Tap(vec2 texels) { return textureLod(_MainTex, uv + texels * _MainTex_TexelSize.xy, 0.0).rgb; }

float Brightness(vec2 texels) { return dot(Tap(texels), vec3(0.3, 0.55, 0.15)); }

// Blurs along an edge, and not across it. A nearly level or upright edge has long steps, so it is blurred farther.
vec3 Smoothed() {
  float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
  float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, rising + falling);
  float contrast = length(along);
  float straightness = saturate(1.0 - 3.0 * (min(abs(along.x), abs(along.y)) + 0.012) / (contrast + 1e-4));
  along *= (0.55 + 0.95 * straightness) / (contrast + 0.05);
  return (Tap(along) + Tap(-along)) * 0.5;
}

void main() {
#ifdef SMOOTH
  vec3 color = Smoothed();
#else
  vec3 color = Tap(vec2(0));
#endif
#ifdef DIM
  color = mix(color, texture(_BlurTex, uv).rgb, saturate(_Dim.x));
#endif
#ifdef GLOW
  // Light spills onto what is near, and hangs in the air.
  float spill = texture(_SpillTex, uv).r;
  spill /= 0.3 + spill;
  float halo = texture(_GlowTex, uv).r * 0.45 + spill * 0.12;
  color += (color * spill * 0.5 * vec3(1.0, 0.6, 0.05) + halo * vec3(1.0, 0.66, 0.25)) * (1.0 - color) * saturate(_Lamp.x);
#endif
  fragColor = vec4(color + (Dither(gl_FragCoord.xy) - 0.5) / 255.0, 1);
}
#endif
