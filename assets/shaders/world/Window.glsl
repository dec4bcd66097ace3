// Windows, which cast no shadow but shine in the water.
#pragma tag ReflectedAtNight
#define LIGHTS
#include "Town.glsl"
