// Solid particles: chips, beads of paint and feathers.
#include "Particle.glsl"

#ifdef FRAGMENT
void main() { fragColor = Shade(albedo, world, normalize(normalize(normal) + vec3(0, 0.4, 0))); }
#endif
