// The open water: a square that follows the camera out to the haze. What lies just beneath it shows through.
#pragma queue opaque +400
#pragma blend under
#pragma cull off
#include "Layers.glsl"
#include "Water.glsl"

uniform sampler2D _ReflectionTex;

varying vec2 fromCamera;
flat varying float cameraYaw;

#ifdef VERTEX
void main() {
  fromCamera = aPosition.xz * 1500.0;
  cameraYaw = atan(-_WorldToView[2].x, _WorldToView[0].x);
  gl_Position = _ViewToClip * vec4(mat3(_WorldToView) * vec3(fromCamera.x, -_CameraPos.y, fromCamera.y), 1);
}
#else
const vec3 shallowColor = vec3(0.47, 0.8, 0.74);
const float eighthTurn = 0.7853982;
const vec3 moonlight = vec3(0.2, 0.28, 0.34);

// Deep blue channels wind between green banks, and the water pales toward the town.
vec3 WaterColor(vec2 plane, float bank, vec4 swell) {
  float shallow = smoothstep(0.0, 0.55, BuiltInLayer(plane + swell.xy * 0.15, 0.0).b);
  vec3 open = _GroundColor * mix(vec3(0.76, 0.9, 0.97), vec3(1.03, 1.07, 1.03), bank);
  vec3 water = mix(vec3(0.42), ToLinear(mix(open, shallowColor, shallow * 0.7)), _ShadingTexLightStack.x) * OpenLight();
  return water * mix(vec3(1), vec3(0.86, 1.0, 1.22), saturate((_SunColor.r - _SunColor.b) * 3.0 - 0.7));  // Stays blue at sundown.
}

// Long, low ripples, in patches where a breeze touches the water: 1 on a crest, and below 0 in the trough before it.
// Seen end on they would look like scratches, so as the camera turns, one patch after another dies down and rises again
// an eighth of a turn further round.
float Ripple(vec2 plane, vec4 swell, vec4 drift) {
  float eighths = cameraYaw / eighthTurn + drift.z * 0.7, angle = round(eighths) * eighthTurn;
  vec2 heading = vec2(sin(angle), cos(angle));
  float breeze = saturate(swell.w * 1.3 + drift.y * 0.9 + 0.2) * saturate(4.0 - 8.0 * abs(eighths - round(eighths)));

  float wander = swell.z * (0.16 + 0.3 * heading.y * heading.y) + drift.x * 4.0;
  float phase = dot(plane, heading) * 1.75 + wander + _Time * 0.12;
  float blur = fwidth(phase), across = fract(phase) - 0.5;
  float crest = saturate((breeze * 0.13 - abs(across)) / (blur + 0.025) + 0.2) * saturate(breeze * 3.0);
  float trough = saturate(1.0 - abs(across + 0.22) * 4.0) * breeze;
  return (crest - 0.55 * trough) * saturate(1.5 - 4.3 * blur);
}

// How nearly a ray that leaves the water heads for the sun, or for the moon, which keeps ahead of the camera.
float OnLightPath(vec3 bounced, vec2 screen) {
  vec3 miss = (bounced + _SunDir) * vec3(2.2, 1.2, 2.2);  // The path is longer than it is wide.
  float sun = saturate(1.0 - dot(miss, miss));
  vec2 fromMoon = (screen - vec2(0.72, 0.95)) * vec2(2.4, 0.95);
  float path = mix(sun, saturate(1.0 - dot(fromMoon, fromMoon)), Night());
  return path * path * path * _ShadingTexLightStack.y;
}

void main() {
  vec3 world = vec3(_CameraPos.x + fromCamera.x, 0, _CameraPos.z + fromCamera.y);
  vec3 ray = normalize(world - _CameraPos);
  vec2 screen = (gl_FragCoord.xy - _Viewport.xy) / _Viewport.zw;
  float night = Night(), detail = 1.0 - smoothstep(0.1, 0.6, length(fwidth(fromCamera)));
  vec4 swell = Swell(world.xz) * detail;
  vec4 drift = Noise(mat2(0.09, 0.04, -0.06, 0.13) * world.xz + _Time * 0.006) - 0.5;

  // The eye looks deeper into the water at its feet and at the sides.
  vec2 offCenter = screen - vec2(0.5, 0.75);
  float bank = smoothstep(-0.7, 0.55, drift.w * 0.8 + swell.z * 0.07 + 0.3 - dot(offCenter, offCenter) * 1.25);
  float ripple = Ripple(world.xz, swell, drift);
  vec3 water = WaterColor(world.xz, bank, swell) + ToLinear(_BgColor) * (0.012 * swell.z + (0.05 + 0.1 * night) * ripple);

  vec3 bounced = normalize(vec3(ray.x, -ray.y, ray.z) + swell.xyx * 0.022);
  float grazing = Fourth(1.0 - saturate(bounced.y));
  float mirror = 0.05 + 0.5 * grazing + 0.45 * Fourth(grazing * grazing) * grazing;
  vec3 color = mix(water, SkyColor(bounced), mirror);

  vec2 sway = swell.xy * vec2(0.045, 0.06) * vec2(_ViewToClip[0][0], _ViewToClip[1][1]) * min(gl_FragCoord.w, 1.5 / _Focus.w);
  vec4 town = textureLod(_ReflectionTex, screen + sway * (1.0 + 0.5 * ripple), 0.0);
  vec3 reflected = ToLinear(town.rgb) / max(town.a, 0.01) * vec3(0.88, 0.9, 0.88);
  color += (reflected - color * town.a) * (0.36 + 0.4 * mirror + 0.25 * night);

  float path = OnLightPath(bounced, screen + swell.xy * 0.04) * (1.0 - town.a);
  float glint = saturate(ripple) * smoothstep(0.0, 0.5, swell.x + path * 0.3 - 0.2);
  color += (ToLinear(_SunColor) + moonlight * night) * path * (0.035 + 0.1 * night + 0.02 * swell.z + (0.55 + 0.6 * night) * glint);

  vec3 horizon = SkyColor(normalize(vec3(ray.x, 0, ray.z)));
  fragColor = vec4(ToDisplay(mix(color, horizon, saturate(Haze(world) * 1.06))), 1);
}
#endif
