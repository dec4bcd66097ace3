// Chips, dust, drops and feathers. A particle's red is a place in the palette; its green pales that colour to white.
#include "Lighting.glsl"

uniform sampler2D _PaletteTex;

varying vec4 albedo;
varying vec3 normal;
varying vec3 world;

#ifdef VERTEX
const vec3 paperWhite = vec3(0.97, 0.96, 0.93);

void main() {
  int index = int(aColor.r * float(textureSize(_PaletteTex, 0).x) + 0.5);
  albedo = vec4(mix(texelFetch(_PaletteTex, ivec2(index, 0), 0).rgb, paperWhite, aColor.g), 0.85 * aColor.g);
  normal = mat3(_ObjectToWorld) * aNormal;
  world = WorldPosition();
  gl_Position = ToClip(world);
}
#else
void main() {
  // The paler, the more it is like spray or smoke, which the light goes through.
  fragColor = Shade(albedo.rgb, world, normalize(normalize(normal) + vec3(0, 1.1 * albedo.a, 0)));
}
#endif
