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
const vec3 shallowColor = vec3(0.47, 0.76, 0.72);

void main() {
  vec3 world = vec3(_CameraPos.x + fromCamera.x, 0, _CameraPos.z + fromCamera.y);
  vec3 ray = normalize(world - _CameraPos);
  float detail = 1.0 - smoothstep(0.1, 0.6, length(fwidth(fromCamera)));
  vec4 swell = Swell(world.xz) * detail;

  float shallow = smoothstep(0.0, 0.55, BuiltInLayer(world.xz + swell.xy * 0.15, 0.0).b);
  float drift = Noise(world.xz * 0.09 + _Time * 0.006).w - 0.5;
  vec3 water = ToLinear(mix(_GroundColor + drift * vec3(0.025, 0.035, 0.0), shallowColor, shallow * 0.7));
  water = mix(vec3(0.42), water, _ShadingTexLightStack.x) * OpenLight();
  water *= mix(vec3(1), vec3(0.9, 1.05, 1.4), saturate((_SunColor.r - _SunColor.b) * 3.0 - 0.7));  // Stays blue at sundown.

  // Long, low ripples, in patches where a breeze touches the water.
  float phase = dot(world.xz, vec2(0.45, 1.5)) + swell.z * 0.55 + drift * 5.0 + _Time * 0.12;
  float crest = smoothstep(0.55, 1.0, sin(phase * 6.2831853)) * (1.0 - smoothstep(0.1, 0.3, fwidth(phase)));
  water += ToLinear(_BgColor) * (0.012 * swell.z + 0.036 * crest * smoothstep(-0.1, 0.6, swell.w + drift));

  vec3 bounced = normalize(vec3(ray.x, -ray.y, ray.z) + vec3(swell.x, swell.y, swell.x) * 0.022);
  float grazing = 1.0 - saturate(bounced.y);
  float mirror = 0.07 + 0.5 * pow(grazing, 4.0) + 0.43 * pow(grazing, 40.0);
  vec3 color = mix(water, SkyColor(bounced), mirror);

  vec2 screen = (gl_FragCoord.xy - _Viewport.xy) / _Viewport.zw;
  vec2 ripple = swell.xy * vec2(0.075, 0.1) * vec2(_ViewToClip[0][0], _ViewToClip[1][1]) * 0.5 * min(gl_FragCoord.w, 1.5 / _Focus.w);
  vec4 town = textureLod(_ReflectionTex, screen + ripple * 1.2, 0.0);
  vec3 reflected = ToLinear(town.rgb) / max(town.a, 0.01) * mix(vec3(0.66, 0.88, 0.9), vec3(0.8, 0.82, 0.85), Night());
  color += (reflected - color * town.a) * (0.3 + 0.4 * mirror + 0.2 * Night());

  color = mix(color, SkyColor(normalize(vec3(ray.x, 0, ray.z))), saturate(Haze(world) * 1.06));
  fragColor = vec4(ToDisplay(color), 1);
}
#endif
