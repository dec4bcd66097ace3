// Sun, sky and haze. Colours come in as they are shown; light is added up in their squares.
uniform vec3 _SunDir;
uniform vec3 _SunColor;
uniform vec3 _ShadowColor;
uniform vec3 _BgColor;
uniform vec3 _GroundColor;  // deep water
uniform vec4 _Focus;        // the middle of the town, and how far that is from the camera
uniform vec4 _Lamp;         // x: the lamps are lit from 0 to 1
uniform vec4 _ShadingTexLightStack;

// From 0 to 1 as the town gives way to its slices, which it does only without its textures.
float StackView() { return _ShadingTexLightStack.z * (1.0 - _ShadingTexLightStack.x); }

float Night() { return saturate(1.0 - _SunColor.r * 1.6); }

float Fourth(float x) { return (x * x) * (x * x); }

vec3 ToLinear(vec3 color) { return color * color; }

// Rolls off gently toward white.
vec3 ToDisplay(vec3 light) {
  vec3 over = max(light - 0.75, 0.0);
  return sqrt(min(light, 0.75) + over / (1.0 + over / 0.36));
}

// The light on open, level ground.
vec3 OpenLight() {
  vec3 light = ToLinear(_ShadowColor) + ToLinear(_SunColor) * (0.25 + 0.55 * abs(_SunDir.y));
  return mix(vec3(1), light, _ShadingTexLightStack.y);
}

vec3 SkyColor(vec3 direction) {
  vec3 horizon = ToLinear(_BgColor);
  vec3 zenith = mix(horizon, ToLinear(_ShadowColor) * vec3(0.55, 0.85, 1.05), 0.8) * mix(0.4, 1.0, saturate(horizon.g * 3.0));
  float towardSun = Fourth(saturate(dot(direction, -_SunDir)));
  vec3 sky = mix(horizon, zenith, smoothstep(-0.03, 0.3, direction.y));
  return sky + ToLinear(_SunColor) * towardSun * towardSun * vec3(0.3, 0.2, 0.14);
}

// How much of a point is lost in the haze, which begins at the town however far off the camera stands.
float Haze(vec3 world) {
  float beyond = max(distance(world, _CameraPos) - _Focus.w * 0.85, 0.0) / (45.0 + _Focus.w * 0.9);
  return beyond * beyond / (beyond * beyond + 0.35 * beyond + 0.6);
}
