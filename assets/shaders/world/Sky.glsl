// Fills whatever is left, on the far plane.
#pragma queue opaque +500
#pragma tag Sky
#pragma cull off
#pragma zwrite off
#include "Atmosphere.glsl"
#include "Noise.glsl"

varying vec3 ray;

#ifdef VERTEX
void main() {
  ray = vec3(aPosition.x / _ViewToClip[0][0], aPosition.z / _ViewToClip[1][1], 1) * mat3(_WorldToView);
  gl_Position = vec4(aPosition.xz, 1, 1);
}
#else
// Some cells of a lattice round the camera hold a star.
float Star(vec3 direction) {
  vec2 lattice = vec2(atan(direction.x, direction.z), direction.y) * (128.0 / 3.1415927);
  vec4 chance = Noise(floor(lattice));
  float pixels = length(fract(lattice) - 0.2 - 0.6 * chance.xy) / (fwidth(lattice.y) + 0.012);
  return saturate(1.6 - pixels) * smoothstep(0.7, 1.0, chance.z) * (0.8 + 0.2 * sin(_Time * 1.5 + chance.w * 40.0));
}

void main() {
  vec3 direction = normalize(vec3(ray.x, max(ray.y, 0.0), ray.z));
  vec2 overhead = direction.xz / (direction.y + 0.12);
  float cloud = 0.65 * Noise(overhead * 1.1 + _Time * 0.004).x + 0.35 * Noise(overhead * 3.1 + _Time * 0.01).y;
  cloud = smoothstep(0.5, 0.85, cloud) * smoothstep(0.01, 0.12, direction.y);
  vec3 color = mix(SkyColor(direction), ToLinear(_BgColor) * 1.05 + ToLinear(_SunColor) * 0.25, cloud * 0.6);
  float starlit = Night() * (1.0 - cloud) * smoothstep(0.02, 0.15, direction.y);
  color += vec3(0.6, 0.62, 0.6) * Star(direction) * starlit;
  fragColor = vec4(ToDisplay(color), 1);
}
#endif
