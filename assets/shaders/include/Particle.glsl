// For lit particles. A particle's red is a place in the palette; its green pales that colour to white.
#include "Lighting.glsl"

varying vec3 albedo;
varying vec3 normal;
varying vec3 world;

#ifdef VERTEX
uniform sampler2D _PaletteTex;

void main() {
  const vec3 paperWhite = vec3(0.98, 0.98, 0.96);
  int index = int(aColor.r * float(textureSize(_PaletteTex, 0).x) + 0.5);
  albedo = mix(texelFetch(_PaletteTex, ivec2(index, 0), 0).rgb, paperWhite, aColor.g);
  normal = mat3(_ObjectToWorld) * aNormal;
  world = WorldPosition();
  gl_Position = ToClip(world);
}
#endif
