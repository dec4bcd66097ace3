// Walls, roofs and quays. With TWO_SIDED, a vertex whose tangent has w = 0 belongs to the back face.
#pragma tag Shadow
#pragma tag Reflected
#define FACADES
#include "Town.glsl"
