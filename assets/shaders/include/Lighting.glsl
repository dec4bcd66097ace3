// For everything solid in the world: pass a position through `Displace`, and a colour through `Shade`.
#include "Layers.glsl"
#include "Shadow.glsl"

uniform vec4 _PressPosAmount;
uniform sampler2D _LamplightTex;

const vec3 lampLight = vec3(1.0, 0.58, 0.13);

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

#ifdef FRAGMENT
vec3 LightAt(vec3 world, vec3 normal) {
  vec3 built = BuiltAround(world + normal * 0.5);
  float open = (1.0 - 0.75 * saturate(built.r)) * (1.0 - 0.62 * saturate(built.g * 1.25 - 0.08));

  open = mix(open, 1.0, 0.4 * (1.0 - smoothstep(0.2, 0.7, world.y)));  // The water lights the foot of the quay.

  float facing = saturate(dot(normal, -_SunDir));
  float sun = facing * (1.45 - 0.45 * facing) * SunVisibility(world, normal, 0.028);

  // The sky lights from above and more from one side, so that walls in the shade still differ. Sunlit ground lights
  // what faces away from the sun.
  float night = Night();
  vec2 sunward = -_SunDir.xz / max(length(_SunDir.xz), 0.2);
  float side = dot(normal.xz, vec2(sunward.y, -sunward.x));
  vec3 sky = ToLinear(_ShadowColor) * (0.79 + 0.25 * night + (0.02 + 0.35 * night) * normal.y + (0.15 + 0.15 * night) * side);
  float away = saturate(-dot(normal.xz, sunward));
  vec3 bounce = ToLinear(_SunColor) * (0.1 - 0.07 * normal.y + 0.27 * away * away);

  float pool = InLayers(_LamplightTex, world + normal * 0.35).r;
  float lane = smoothstep(0.05, 0.6, built.g) * smoothstep(0.6, 0.8, world.y) / (1.0 + 0.25 * world.y * world.y);
  vec3 lamps = lampLight * saturate(_Lamp.x) * (0.2 * lane + pool * pool * (0.75 + 0.3 * normal.y));
  return sky * open / (1.0 + 2.0 * lamps.r) + bounce * sqrt(open) + ToLinear(_SunColor) * sun * (0.7 + 0.3 * open) + lamps;
}

// The colour on screen of a surface painted `albedo`, which gives off the light `glow`.
vec4 Shade(vec3 albedo, vec3 world, vec3 normal, vec3 glow) {
  // The paint is a little dusty, and loses its hue in the dark.
  albedo = ToLinear(albedo);
  albedo = mix(albedo, vec3(dot(albedo, vec3(0.3, 0.5, 0.2)) + 0.1), 0.085 + 0.4 * Night());
  albedo = mix(vec3(0.6), albedo, _ShadingTexLightStack.x);
  vec3 color = albedo * mix(vec3(1), LightAt(world, normal), _ShadingTexLightStack.y) + glow;
  color = mix(color, ToLinear(_BgColor), 0.7 * Haze(world));

  // What lies under water fades out, and the sea makes up the rest.
  float height = ShownHeight(world.y);
  return vec4(ToDisplay(color), 1) * (0.3 * smoothstep(-0.55, 0.0, height) + 0.7 * smoothstep(-0.04, 0.0, height));
}

vec4 Shade(vec3 albedo, vec3 world, vec3 normal) { return Shade(albedo, world, normal, vec3(0)); }
#endif
