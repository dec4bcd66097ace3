// Cuts a string of pennants out of a ribbon. Along a flag u crosses the middle of its patch, and between two flags it
// does not; the whole part of v is odd on the ribbon's lower edge.
#include "Lighting.glsl"
#include "Surface.glsl"

varying vec3 world;
varying vec3 normal;
varying vec2 onFlag;  // across it, and down from the string: 0 to 1
flat varying vec2 uv;

#ifdef VERTEX
void main() {
  world = WorldPosition();
  normal = mat3(_ObjectToWorld) * aNormal;
  uv = fract(aUv0);
  onFlag = vec2(step(0.125, fract(aUv0.x * 4.0)), mod(floor(aUv0.y), 2.0));
  float flutter = sin(_Time * 2.6 + dot(world.xz, vec2(5.3, 4.1))) * 0.03 * onFlag.y;
  gl_Position = ToClip(Displace(world + vec3(0.8, 0, 0.6) * flutter));
}
#else
const float flagLength = 0.72, stringWidth = 0.035;

// Some flags have the colour of the house that they hang from, and the others are dyed for the feast.
vec3 Cloth() {
  vec2 dye = smoothstep(-0.03, 0.03, Scatter(AlongSurface(world, onFlag, vec2(0.5, 0) - onFlag) * 1.7) - vec2(0, 0.1));
  vec3 warm = mix(vec3(0.86, 0.33, 0.3), vec3(0.97, 0.8, 0.36), dye.y);
  vec3 other = mix(SurfaceAt(uv).color, vec3(0.96, 0.94, 0.89), dye.y);
  return mix(warm, other, dye.x);
}

void main() {
  vec3 cloth = Cloth();
  bool onString = onFlag.y < max(stringWidth, 0.6 * fwidth(onFlag.y));
  if (!onString && abs(onFlag.x * 2.0 - 1.0) > 1.0 - onFlag.y / flagLength) discard;
  // Thin cloth lets the light through, so it is lit as if it leaned back.
  fragColor = Shade(onString ? vec3(0.36, 0.33, 0.32) : cloth, world, normalize(normalize(normal) + vec3(0, 0.8, 0)));
}
#endif
