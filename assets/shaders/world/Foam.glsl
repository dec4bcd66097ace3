// The band of shallow water along the beach. u runs from some noise at its outer edge to one more at the sand; v is its
// width there.
#pragma queue transparent -400
#include "OnWater.glsl"
#include "Water.glsl"

varying vec3 world;
varying vec3 band;  // 0 at the outer edge and 1 at the sand; the width; the noise

#ifdef VERTEX
void main() {
  world = WorldPosition();
  band = vec3(floor(aUv0.x), aUv0.y, fract(aUv0.x));
  gl_Position = OnWater(world);
}
#else
void main() {
  vec4 noise = Noise(world.xz * 1.6 + _Time * 0.07) - 0.5;
  // A finer wobble, so that a line wanders of itself rather than bending where the band's triangles meet.
  vec4 wobble = Noise(world.xz * 4.3 - _Time * 0.05) - 0.5;
  float fromSand = (1.0 - band.x) * band.y + wobble.x * 0.07 * band.x;
  float inBand = smoothstep(0.0, 0.7, band.x);

  // Lines of foam roll in, and break up as they come; one more clings to the sand.
  float phase = (fromSand + noise.x * 0.14) * 2.4 + _Time * 0.13 + band.z * 3.0;
  float blur = fwidth(phase) + 0.01;
  float thickness = (0.02 + 0.1 * band.x) * saturate(0.75 + noise.y * 2.6);
  // Soft edges, which foam has, and which keep a line from looking drawn where it bends.
  float soft = blur + 0.02;
  float line = smoothstep(-soft, soft, thickness - abs(fract(phase) - 0.5)) * saturate(thickness / soft);
  float edge = 0.05 + 0.025 * sin(_Time * 0.7 + band.z * 9.0) + 0.06 * noise.z;
  float foam = max(line * inBand * 0.66, 0.8 - 0.8 * smoothstep(-blur, blur, (fromSand - edge) * 2.4));

  vec3 light = ToDisplay(OpenLight());
  vec4 shallows = vec4(mix(vec3(0.74), vec3(0.62, 0.80, 0.72), _ShadingTexLightStack.x) * light, 1) * band.x * band.x * (0.6 - 0.3 * Night());
  fragColor = mix(shallows, vec4(vec3(1.02, 1.04, 1.02) * light, 1), foam) * (1.0 - StackView());
}
#endif
