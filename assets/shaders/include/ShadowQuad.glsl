// A flat quad that carries the four blocks at its corners. They blend across it: rgb is their colour times a, their cover.
#pragma cull off

uniform sampler2D _MainTex;

varying vec2 lookupUv;

#ifdef VERTEX
void PassLookup() { lookupUv = fract(aUv0); }
#else
vec4 Blocks() { return textureLod(_MainTex, lookupUv, 0.0); }
#endif
