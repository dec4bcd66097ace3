// A bell-shaped blur along one axis.
#include "Blit.glsl"

uniform vec2 _BlurStep;

#ifdef FRAGMENT
vec3 Pair(float texels) { return texture(_MainTex, uv + _BlurStep * texels).rgb + texture(_MainTex, uv - _BlurStep * texels).rgb; }

void main() { fragColor = vec4(Pair(0.65) * 0.245 + Pair(2.4) * 0.18 + Pair(4.3) * 0.075, 1); }
#endif
