// Turns the marching-squares lookup's digits into the palette's colours, and its alpha into cover.
#include "Blit.glsl"

uniform sampler2D _PaletteTex;

#ifdef FRAGMENT
void main() {
  vec4 digit = texture(_MainTex, uv);
  fragColor = vec4(texture(_PaletteTex, vec2(digit.r, 0.25)).rgb, 1) * (1.0 - digit.a);
}
#endif
