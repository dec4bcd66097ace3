// The soft mark under a perched gull.
#pragma queue transparent
#pragma blend multiply
#pragma zwrite off
#pragma offset -1
#include "Lighting.glsl"

varying vec2 fromCentre;

#ifdef VERTEX
void main() {
  fromCentre = aUv0;
  gl_Position = ToClip(Displace(WorldPosition()));
}
#else
void main() { fragColor = vec4(mix(vec3(0.62, 0.64, 0.72), vec3(1), smoothstep(0.1, 0.75, length(fromCentre))), 1); }
#endif
