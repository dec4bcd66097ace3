// Shades a target by an image that covers a part of it.
#include "Blit.glsl"
#pragma blend multiply

uniform vec4 _Rect;  // The image's coordinates at the target's bottom left, and how much they grow across it.

#ifdef FRAGMENT
void main() { fragColor = vec4(texture(_MainTex, _Rect.xy + uv * _Rect.zw).rgb, 1); }
#endif
