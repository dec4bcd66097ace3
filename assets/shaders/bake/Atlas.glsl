// The whole colour atlas with its patterns, for the exported model.
#include "Blit.glsl"
#include "Surface.glsl"

#ifdef FRAGMENT
void main() {
  Surface surface = SurfaceAt(uv);
  vec2 plane = uv * 1024.0 / 80.0;
  vec3 patterned = Painted(surface, uv, vec3(plane.x, 0, plane.y), vec3(0, 1, 0));
  fragColor = vec4(surface.kind == surfaceSwatch ? surface.color : patterned, 1);
}
#endif
