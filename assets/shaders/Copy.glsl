// Copies a texture, upside down with the keyword FLIP.
#include "Blit.glsl"

#ifdef FRAGMENT
void main() {
#ifdef FLIP
  fragColor = texture(_MainTex, vec2(uv.x, 1.0 - uv.y));
#else
  fragColor = texture(_MainTex, uv);
#endif
}
#endif
