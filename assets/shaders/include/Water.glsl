#include "Atmosphere.glsl"
#include "Noise.glsl"

// Two crossing swells: xy is the slope of the water, zw two more fields that drift with it. All lie within ±1.
vec4 Swell(vec2 plane) {
  vec2 turned = mat2(0.8, 0.6, -0.6, 0.8) * plane;
  return Noise(plane * vec2(0.9, 1.7) + _Time * vec2(0.11, 0.2)) + Noise(turned * vec2(1.4, 2.6) - _Time * vec2(0.17, 0.23)) - 1.0;
}
