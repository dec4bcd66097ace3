// Buildings as the water mirrors them. The ripples hide detail, so there are no patterns and no real windows, which
// have more triangles than the walls: a pane is painted in the middle of each block.
#include "Lighting.glsl"
#include "Surface.glsl"

varying vec3 world;
varying vec3 normal;
varying vec2 uv;
flat varying vec2 home;

#ifdef VERTEX
void main() {
  world = WorldPosition();
  normal = mat3(_ObjectToWorld) * aNormal;
  home = uv = fract(aUv0);
  gl_Position = ToClip(Displace(world));
}
#else
void main() {
  Surface surface = SurfaceAt(home);
  vec2 fromPane = vec2(1.0 - PatternAt(surface, uv).x, abs(fract(world.y) - 0.42));
  bool isWall = surface.kind == surfaceWall || surface.kind == surfaceBrick;
  float pane = isWall && all(lessThan(fromPane, vec2(0.22, 0.16))) ? 1.0 : 0.0;

  float lit = smoothstep(0.25, 0.5, Noise(world.xz * 0.9 + floor(world.y) * 7.0).x) * saturate(_Lamp.x);
  fragColor = Shade(mix(surface.color, vec3(0.4, 0.47, 0.55), pane), world, normalize(normal), lampLight * pane * lit);
}
#endif
