// The rings of foam that a propeller blows across the sea. The mesh is a level disc round its object.
#pragma queue transparent +15
#include "Lighting.glsl"
#include "OnWater.glsl"

varying vec3 world;
varying vec2 fromCentre;

const float discRadius = 0.55;

#ifdef VERTEX
void main() {
  world = WorldPosition();
  fromCentre = aPosition.xz / discRadius;
  gl_Position = OnWater(world);
}
#else
void main() {
  float radius = length(fromCentre);
  float angle = atan(fromCentre.y, fromCentre.x + 1e-6);
  float wave = sin(radius * 19.0 - _Time * 5.0 + 2.0 * angle) + 0.35 * sin(3.0 * angle + radius * 7.0);
  float foam = smoothstep(0.1, 0.5, wave - radius * 0.6) * smoothstep(0.08, 0.25, radius) * (1.0 - smoothstep(0.5, 0.95, radius));
  fragColor = Shade(vec3(0.95, 0.97, 0.95), vec3(world.x, 0.01, world.z), vec3(0, 1, 0)) * foam * 0.7;
}
#endif
