// Windows and doors. They lie close to their walls, and cast no shadow.
#define LIGHTS
#include "Town.glsl"
