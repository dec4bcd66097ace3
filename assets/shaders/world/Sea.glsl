// The open water: a square that follows the camera out to the haze. What lies just beneath it shows through.
#pragma queue opaque +400
#pragma blend under
#pragma cull off
#include "Layers.glsl"
#include "Water.glsl"

uniform sampler2D _ReflectionTex;

varying vec2 fromCamera;

#ifdef VERTEX
void main() {
  fromCamera = aPosition.xz * 1500.0;
  gl_Position = _ViewToClip * vec4(mat3(_WorldToView) * vec3(fromCamera.x, -_CameraPos.y, fromCamera.y), 1);
}
#else
const vec3 shallowColor = vec3(0.50, 0.76, 0.71);

void main() {
  vec3 world = vec3(_CameraPos.x + fromCamera.x, 0, _CameraPos.z + fromCamera.y);
  vec3 ray = normalize(world - _CameraPos);
  float detail = 1.0 - smoothstep(0.1, 0.6, length(fwidth(fromCamera)));
  vec4 swell = Swell(world.xz) * detail;

  float shallow = smoothstep(0.0, 0.55, BuiltInLayer(world.xz + swell.xy * 0.15, 0.0).b);
  vec3 water = ToLinear(mix(_GroundColor, shallowColor, shallow * 0.6));
  water = mix(vec3(0.42), water, _ShadingTexLightStack.x) * OpenLight() * (1.0 + 0.05 * swell.z);

  vec3 bounced = normalize(vec3(ray.x, -ray.y, ray.z) + vec3(swell.x, swell.y, swell.x) * 0.05);
  float grazing = 1.0 - saturate(bounced.y);
  float mirror = 0.07 + 0.6 * grazing * grazing * grazing * grazing;
  vec3 color = mix(water, SkyColor(bounced), mirror);

  vec2 screen = (gl_FragCoord.xy - _Viewport.xy) / _Viewport.zw;
  vec2 ripple = swell.xy * vec2(0.075, 0.1) * vec2(_ViewToClip[0][0], _ViewToClip[1][1]) * 0.5 * gl_FragCoord.w;
  vec4 town = textureLod(_ReflectionTex, screen + ripple, 0.0);
  vec3 reflected = ToLinear(town.rgb) / max(town.a, 0.01) * vec3(0.72, 0.86, 0.88);
  color += (reflected - color * town.a) * (0.22 + 0.55 * mirror + 0.15 * saturate(_Lamp.x));

  color = mix(color, SkyColor(normalize(vec3(ray.x, 0, ray.z))), saturate(Haze(world) * 1.06));
  fragColor = vec4(ToDisplay(color), 1);
}
#endif
