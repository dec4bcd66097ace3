// The town as a stack of slices, for the stack view.
#include "Lighting.glsl"
#include "ShadowQuad.glsl"

varying vec3 world;

#ifdef VERTEX
void main() {
  PassLookup();
  world = WorldPosition();
  gl_Position = ToClip(world);
}
#else
void main() {
  vec4 blocks = Blocks();
  if (blocks.a < mix(1.01, 0.5, StackView())) discard;
  vec3 built = BuiltAround(world + vec3(0, 0.9, 0));
  fragColor = vec4(ToDisplay(ToLinear(blocks.rgb / blocks.a) * OpenLight() * (1.0 - 0.6 * built.r)), 1);
}
#endif
