// Windows, which cast no shadow but shine in the water.
#pragma tag Reflected
#define LIGHTS
#include "Town.glsl"
