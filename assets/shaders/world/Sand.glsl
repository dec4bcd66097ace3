// The beach. Its normal comes in the tangent, whose w says how dry the sand is, and is negative on the underside.
#include "Lighting.glsl"

uniform sampler2D _BakedTex;
uniform vec4 _SandUv;

varying vec3 world;
varying vec4 slope;
flat varying vec3 sand;

#ifdef VERTEX
void main() {
  world = WorldPosition();
  slope = aTangent;
  sand = textureLod(_BakedTex, _SandUv.xy + _SandUv.zw * 0.5, 0.0).rgb;
  gl_Position = ToClip(Displace(world));
}
#else
void main() {
  vec4 grain = Noise(world.xz * 4.0) - 0.5, drift = Noise(world.xz * 0.6) - 0.5;
  float tide = 0.035 + 0.014 * sin(_Time * 0.7 + slope.w * 9.0) + 0.03 * grain.x;
  float dry = smoothstep(tide - 0.02, tide + 0.03, world.y);

  // Low ripples that the wind has combed, bending round the drift and dying out where the sand is wet or too fine to show.
  vec2 heading = vec2(0.87, 0.5);
  float phase = dot(world.xz, heading) * 21.0 + drift.x * 10.0 + grain.z * 1.2;
  float showing = saturate(0.5 + 2.2 * drift.y) * (1.0 - smoothstep(0.5, 1.2, fwidth(phase))) * dry;
  float ripple = sin(phase) * showing, rippleSlope = cos(phase) * showing;

  vec3 albedo = sand * (0.97 + 0.05 * abs(slope.w) + 0.05 * grain.y + 0.045 * ripple + 0.03 * drift.z);
  albedo *= mix(vec3(0.8, 0.86, 0.84), vec3(1), dry);
  vec3 normal = normalize(slope.xyz + vec3(0, 0.3, 0) + vec3(heading.x, 0, heading.y) * rippleSlope * 0.16);

  // Sand scatters light, and stays warm in the shade.
  vec3 scattered = ToLinear(albedo) * ToLinear(_SunColor) * vec3(0.3, 0.24, 0.22) * _ShadingTexLightStack.y;
  fragColor = Shade(albedo * 0.93, world, normal, scattered);
}
#endif
