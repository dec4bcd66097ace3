// The buildings' depth, a hair behind where they will be drawn, so that nothing is shaded only to be covered.
#pragma offset 1
#include "Lighting.glsl"

#ifdef VERTEX
void main() { gl_Position = ToClip(Displace(WorldPosition())); }
#else
void main() { fragColor = vec4(0); }
#endif
