// Each corner of a lamp's or a lit window's glass leaves a disc of light in its layer. The brightest disc wins, so it
// does not matter how many corners there are.
#pragma points on
#pragma blend max
#pragma ztest off
#pragma zwrite off
#include "Layers.glsl"
#include "Surface.glsl"

flat varying float strength;

#ifdef VERTEX
void main() {
  int paint = SurfaceAt(aUv0).paint;
  bool isLamp = paint == paintLamp;
  bool shines = isLamp || paint == paintWindow && WindowVariant(floor(aUv0.y)) > 0.5;
  vec3 world = WorldPosition() + normalize(mat3(_ObjectToWorld) * aNormal) * (isLamp ? 0.0 : 0.3);

  strength = isLamp ? 1.0 : 0.62;
  gl_PointSize = (isLamp ? 2.5 : 1.5) * _Tex3dUvSize.z * _Viewport.z;
  gl_Position = vec4(LayerUv(world.xz, max(floor(world.y), 0.0)) * 2.0 - 1.0, shines ? 0.0 : 2.0, 1);
}
#else
void main() { fragColor = vec4(strength * saturate(1.0 - length(gl_PointCoord * 2.0 - 1.0))); }
#endif
