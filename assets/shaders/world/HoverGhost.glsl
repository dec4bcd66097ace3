// A faint copy of the hover mark that shows through whatever stands in front. Picking passes through roofs, so the
// marked face is often behind one.
#pragma queue transparent +19
#pragma blend premultiplied
#pragma cull off
#pragma ztest off
#pragma zwrite off

const float lineAlpha = 0.34;
const float washAlpha = 0.04;
#include "HoverMark.glsl"
