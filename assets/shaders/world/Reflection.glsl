// Buildings as the water mirrors them. The ripples hide detail, so there are no patterns, no shadows and no real
// windows, which have more triangles than the walls: a pane is painted in the middle of each block.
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

  float burning = smoothstep(0.25, 0.5, Noise(world.xz * 0.9 + floor(world.y) * 7.0).x) * saturate(_Lamp.x);
  vec3 albedo = ShownPaint(mix(surface.color, vec3(0.4, 0.47, 0.55), pane));
  vec3 color = mix(albedo, Lit(albedo, normalize(normal), 0.8, 0.8), _ShadingTexLightStack.y);
  fragColor = vec4(ToDisplay(color + lampLight * pane * burning), 1) * step(0.0, ShownHeight(world.y));
}
#endif
