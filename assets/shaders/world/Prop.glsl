// Small things, which are left out of the reflection. Swatches that the palette marks as lights glow at night.
#pragma tag Shadow
#define LIGHTS
#include "Town.glsl"
