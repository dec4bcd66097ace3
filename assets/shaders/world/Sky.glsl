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
void main() {
  vec3 direction = normalize(vec3(ray.x, max(ray.y, 0.0), ray.z));
  vec2 overhead = direction.xz / (direction.y + 0.12);
  float cloud = 0.65 * Noise(overhead * 1.1 + _Time * 0.004).x + 0.35 * Noise(overhead * 3.1 + _Time * 0.01).y;
  cloud = smoothstep(0.5, 0.85, cloud) * smoothstep(0.01, 0.12, direction.y);
  vec3 color = mix(SkyColor(direction), ToLinear(_BgColor) * 1.05 + ToLinear(_SunColor) * 0.25, cloud * 0.6);
  fragColor = vec4(ToDisplay(color), 1);
}
#endif
