// A bell-shaped blur along one axis.
#include "Blit.glsl"

uniform vec3 _BlurStep;  // xy: from one tap to the next; z: gain

#ifdef FRAGMENT
vec4 Pair(float steps) {
  return texture(_MainTex, uv + _BlurStep.xy * steps) + texture(_MainTex, uv - _BlurStep.xy * steps);
}

void main() { fragColor = (Pair(0.65) * 0.245 + Pair(2.4) * 0.18 + Pair(4.3) * 0.075) * _BlurStep.z; }
#endif
