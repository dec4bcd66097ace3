// For everything solid in the world: pass a position through `Displace`, and a colour through `Shade`.
#include "Layers.glsl"
#include "Shadow.glsl"

uniform vec4 _PressPosAmount;

const vec3 lampLight = vec3(1.0, 0.56, 0.19);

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

  float facing = saturate(dot(normal, -_SunDir));
  float sun = facing * (1.45 - 0.45 * facing) * SunVisibility(world, normal, 0.028);

  // The sky lights from above, the water from below, and sunlit walls and ground from all round.
  vec3 sky = ToLinear(_ShadowColor) * (0.84 + 0.16 * normal.y + 0.1 * dot(normal.xz, vec2(_SunDir.z, -_SunDir.x)));
  vec3 bounce = ToLinear(_SunColor) * 0.085 * (1.0 - 0.6 * normal.y);
  vec3 lamps = lampLight * saturate(_Lamp.x) * 0.34 * smoothstep(0.1, 0.6, built.g) / (1.0 + 0.3 * world.y);
  return sky * open + bounce * sqrt(open) + ToLinear(_SunColor) * sun * (0.55 + 0.35 * open) + lamps;
}

// The colour on screen of a surface painted `albedo`, which gives off the light `glow`.
vec4 Shade(vec3 albedo, vec3 world, vec3 normal, vec3 glow) {
  albedo = mix(vec3(0.72), ToLinear(albedo), _ShadingTexLightStack.x);
  vec3 color = albedo * mix(vec3(1), LightAt(world, normal), _ShadingTexLightStack.y) + glow;
  color = mix(color, ToLinear(_BgColor), Haze(world));

  // What lies under water fades out, and the sea makes up the rest.
  float height = ShownHeight(world.y);
  return vec4(ToDisplay(color), 1) * (0.3 * smoothstep(-0.55, 0.0, height) + 0.7 * smoothstep(-0.04, 0.0, height));
}

vec4 Shade(vec3 albedo, vec3 world, vec3 normal) { return Shade(albedo, world, normal, vec3(0)); }
#endif
