// The grid on the water. Blocks stand on the corners of its quads, so the first overlay, which outlines where blocks go,
// runs through the quads' middles; the second draws the quads themselves.
#pragma queue transparent -200
#include "Atmosphere.glsl"
#include "OnWater.glsl"

uniform vec4 _ShowGrid;
uniform vec3 _GridViewMin;
uniform vec3 _GridViewMax;
uniform vec4 _AaLineBoth;

varying vec2 mark;  // ±1 at a quad's corners
varying float strength;

#ifdef VERTEX
void main() {
  vec3 world = WorldPosition();
  vec3 hex = vec3(aUv0, -aUv0.x - aUv0.y);
  vec3 room = min(hex - _GridViewMin, _GridViewMax - hex);
  mark = aUv1;
  strength = smoothstep(-6.0, 36.0, min(room.x, min(room.y, room.z))) * (1.0 - Haze(world));
  gl_Position = OnWater(world);
}
#else
float Line(vec2 away, vec2 pixel) {
  vec2 inked = saturate(0.55 * max(_AaLineBoth.w, 1.0) + 0.5 - away / pixel) * saturate(0.07 / pixel);
  return max(inked.x, inked.y);
}

void main() {
  vec2 pixel = vec2(length(vec2(dFdx(mark.x), dFdy(mark.x))), length(vec2(dFdx(mark.y), dFdy(mark.y)))) + 1e-6;
  float ink = max(Line(abs(mark), pixel) * _ShowGrid.x * 0.36, Line(1.0 - abs(mark), pixel) * _ShowGrid.y * 0.26);
  fragColor = vec4(mix(_BgColor, vec3(1), 0.4), 1) * ink * strength;
}
#endif
