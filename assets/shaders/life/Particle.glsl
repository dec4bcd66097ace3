// Chips, dust, drops and feathers. A particle's red is a place in the palette; its green pales that colour to white.
uniform sampler2D _PaletteTex;

varying vec3 albedo;
varying vec3 normal;
varying vec3 world;

#ifdef VERTEX
const vec3 paperWhite = vec3(0.97, 0.96, 0.93);

void main() {
  int index = int(aColor.r * float(textureSize(_PaletteTex, 0).x) + 0.5);
  albedo = mix(texelFetch(_PaletteTex, ivec2(index, 0), 0).rgb, paperWhite, aColor.g);
  normal = mat3(_ObjectToWorld) * aNormal;
  world = WorldPosition();
  gl_Position = ToClip(world);
}
#else
void main() { fragColor = vec4(albedo * (0.8 + 0.2 * normalize(normal).y), 1); }
#endif
