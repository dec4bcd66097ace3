// The hover mark where it is in view.
#pragma queue transparent +20
#pragma blend premultiplied
#pragma zwrite off
#pragma offset -2

const float lineAlpha = 0.9;
const float washAlpha = 0.2;
#include "HoverMark.glsl"
