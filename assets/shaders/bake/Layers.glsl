// Draws each quad into the tile of its height layer.
#pragma ztest off
#pragma zwrite off
#include "Layers.glsl"
#include "ShadowQuad.glsl"

#ifdef VERTEX
void main() {
  PassLookup();
  gl_Position = vec4(LayerUv(aPosition.xz, max(floor(aPosition.y), 0.0)) * 2.0 - 1.0, 0, 1);
}
#else
void main() {
  vec4 blocks = Blocks();
  fragColor = vec4(blocks.rgb / max(blocks.a, 0.01), 1) * smoothstep(0.05, 0.9, blocks.a);
}
#endif
