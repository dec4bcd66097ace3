// Windows and doors, which are too small and too many for patterns.
#pragma tag Shadow
#define LIGHTS
#define PLAIN
#include "Town.glsl"
