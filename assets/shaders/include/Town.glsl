// The shader of everything that is coloured from the atlas. Whole numbers in v are left to whoever includes it.
#pragma tag Lights
#include "Lighting.glsl"
#include "Surface.glsl"

#ifdef FACADES
#include "Facade.glsl"
varying vec2 outline;
#endif

uniform sampler2D _LampTex;

varying vec3 world;
varying vec3 normal;
varying vec2 uv;
flat varying vec3 home;  // The UV of one corner, which is safely inside the triangle's patch, and its whole part.

#ifdef VERTEX
void main() {
  world = WorldPosition();
  normal = mat3(_ObjectToWorld) * aNormal;
#ifdef TWO_SIDED
  normal *= aTangent.w * 2.0 - 1.0;
#endif
  uv = fract(aUv0);
  home = vec3(uv, floor(aUv0.y));
#ifdef FACADES
  outline = OutlineOf(aUv0.y);
#endif
  gl_Position = ToClip(Displace(world));
}
#else
// How brightly a light burns, and a number of its own from 0 to 1. Lights of different rows come on at different times.
vec2 Burning(float row) {
  vec3 lamp = textureLod(_LampTex, vec2(saturate(_Lamp.x), (mod(row, 32.0) + 0.5) / 32.0), 0.0).rgb;
  return vec2(dot(lamp.rg, _Lamp.yz), lamp.b);
}

vec3 WindowGlow() {
  float variant = WindowVariant(home.z);
  vec2 lamp = Burning(home.z * 5.0);
  float brightness = variant < 0.5 ? 0.0 : 0.6 + 0.2 * variant;
  return mix(vec3(1.0, 0.46, 0.1), vec3(1.0, 0.62, 0.2), lamp.y) * lamp.x * brightness;
}

void main() {
  Surface surface = SurfaceAt(home.xy);
  vec3 facing = normalize(normal);
#ifdef PLAIN
  vec3 albedo = surface.color;
#else
  vec3 albedo = Painted(surface, uv, world, facing);
#endif
#ifdef FACADES
  albedo = Dressed(albedo, surface, outline, world.y);
#endif

  // Weed darkens the foot of whatever stands in the sea.
  albedo *= mix(vec3(0.76, 0.85, 0.78), vec3(1), smoothstep(0.08, 0.4, world.y));

  vec3 glow = vec3(0);
#ifdef LIGHTS
  if (surface.paint == paintWindow) {
    // Glass shows a little of the sky, in a slanting sheen.
    float sheen = sin(dot(world, vec3(9, 13, 9)));
    glow = WindowGlow() + ToLinear(_BgColor) * (0.05 + 0.04 * sheen) * _ShadingTexLightStack.y;
  }
#endif
  if (surface.paint == paintLamp) glow = vec3(1.6, 0.95, 0.3) * Burning(3.0).x;
  fragColor = Shade(albedo, world, facing, glow);
}
#endif
