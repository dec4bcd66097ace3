// A line where the building area ends. The lookup's grey rises at the corners that lie outside, and a whole unit in u
// marks the corners near the pointer.
#pragma queue transparent -100
#include "OnWater.glsl"

uniform sampler2D _MainTex;

varying vec2 field;  // outside, near

#ifdef VERTEX
void main() {
  ivec2 size = textureSize(_MainTex, 0);
  float column = floor(aUv0.x * float(size.x));
  float grey = texelFetch(_MainTex, ivec2(mod(column, float(size.x)), aUv0.y * float(size.y)), 0).r;
  field = vec2(step(0.15, grey), saturate(floor(aUv0.x)));
  gl_Position = OnWater(WorldPosition());
}
#else
void main() { fragColor = vec4(0.7) * field.y * saturate(1.5 - abs(field.x - 0.5) / (fwidth(field.x) + 1e-5)); }
#endif
