// For everything solid in the world: pass a position through `Displace`, and a colour through `Shade`.
#include "Layers.glsl"
#include "Shadow.glsl"

uniform vec4 _PressPosAmount;
uniform sampler2D _LamplightTex;

const vec3 lampLight = vec3(1.0, 0.6, 0.16);

// In the stack view the town sinks, to show its layers.
float ShownHeight(float height) { return mix(height, -1.0, StackView()); }

// Adds the swell round a click.
vec3 Displace(vec3 world) {
  vec3 away = world - _PressPosAmount.xyz;
  float reach = saturate(1.0 - dot(away, away) / 4.0);
  world += away * reach * reach * reach * _PressPosAmount.w * 0.55;
  world.y = ShownHeight(world.y);
  return world;
}

// What a surface gets from everything but the sun itself. A new town is lit from behind, so this has to model it alone:
// the sky is cool and comes from above and one side, and sunlit haze answers warmly from the other.
vec3 AmbientLight(vec3 normal, float open) {
  vec2 sunsRight = normalize(_ShadowToWorld[0].xz + 1e-5);  // Known even at noon, when its heading is not.
  float away = dot(normal.xz, vec2(-sunsRight.y, sunsRight.x)), side = -dot(normal.xz, sunsRight);
  float night = Night();
  vec3 sky = 0.82 + vec3(0.1, 0.16, 0.3) * normal.y + night * (0.34 + vec3(0.3, 0.24, 0.1) * normal.y + 0.28 * side);
  float answer = smoothstep(-0.1, 1.05, 0.78 * away + 0.62 * side + 0.05 * normal.y);
  vec3 bounce = ToLinear(_SunColor) * vec3(1.0, 0.88, 0.74) * (0.12 - 0.07 * normal.y + 0.6 * answer);
  return ToLinear(_ShadowColor) * sky * open + bounce * (0.3 + 0.7 * open);
}

// The light that paint reflects. It loses its hue in the dark, so that red roofs turn slate and not violet.
vec3 Lit(vec3 albedo, vec3 normal, float open, float sunSeen) {
  float facing = saturate(dot(normal, -_SunDir));
  float sun = facing * (1.7 - 0.65 * facing - 0.15 * normal.y) * sunSeen * (0.7 + 0.3 * open);
  albedo = mix(albedo, vec3(dot(albedo, vec3(0.3, 0.5, 0.2)) + 0.08), 0.03 + 0.52 * Night());
  return albedo * (AmbientLight(normal, open) + ToLinear(_SunColor) * sun);
}

// Paint as the chosen view shows it, in the units of light.
vec3 ShownPaint(vec3 albedo) { return mix(vec3(0.6), ToLinear(albedo), _ShadingTexLightStack.x); }

#ifdef FRAGMENT
vec3 LitInTown(vec3 albedo, vec3 world, vec3 normal) {
  vec3 built = BuiltAround(world + normal * 0.5);
  float open = (1.0 - 0.7 * saturate(built.r)) * (1.0 - 0.62 * saturate(built.g * 1.3 - 0.13));
  open = mix(open, 1.0, 0.5 * (1.0 - smoothstep(0.2, 0.7, world.y)));  // The water lights the foot of the quay.

  vec3 lamps = vec3(0);
  if (_Lamp.x > 0.0) {
    float pool = InLayers(_LamplightTex, world + normal * 0.35).r;
    float lane = smoothstep(0.05, 0.6, built.g) * smoothstep(0.6, 0.8, world.y) / (1.0 + 0.25 * world.y * world.y);
    lamps = lampLight * saturate(_Lamp.x) * (0.22 * lane + pool * pool * (0.95 + 0.45 * normal.y));
  }
  vec3 daylit = Lit(albedo, normal, open / (1.0 + 2.5 * lamps.r), SunVisibility(world, normal, 0.022));
  return daylit + (albedo * 0.75 + 0.1) * lamps;
}

// The colour on screen of a surface painted `albedo`, which gives off the light `glow`.
vec4 Shade(vec3 albedo, vec3 world, vec3 normal, vec3 glow) {
  albedo = ShownPaint(albedo);
  vec3 color = mix(albedo, LitInTown(albedo, world, normal), _ShadingTexLightStack.y) + glow;
  color = mix(color, ToLinear(_BgColor), 0.7 * Haze(world));

  // What lies under water fades out, and the sea makes up the rest.
  float height = ShownHeight(world.y);
  return vec4(ToDisplay(color), 1) * (0.3 * smoothstep(-0.55, 0.0, height) + 0.7 * smoothstep(-0.04, 0.0, height));
}

vec4 Shade(vec3 albedo, vec3 world, vec3 normal) { return Shade(albedo, world, normal, vec3(0)); }
#endif
