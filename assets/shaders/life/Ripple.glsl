// A ring of foam on a level patch, which thins and fades as it spreads.
#pragma queue transparent -150
#include "Atmosphere.glsl"
#include "OnWater.glsl"

varying vec2 fromCentre;
varying vec2 ageAndSize;

#ifdef VERTEX
void main() {
  fromCentre = aUv0;
  ageAndSize = aUv1;
  gl_Position = OnWater(WorldPosition());
}
#else
void main() {
  float life = 1.0 - ageAndSize.x;
  float angle = atan(fromCentre.y, fromCentre.x + 1e-6) + 40.0 * ageAndSize.y;
  float radius = length(fromCentre) * (1.0 + 0.015 * sin(5.0 * angle));
  float halfWidth = min(0.1 / ageAndSize.y, 0.07) * (0.3 + 0.7 * life) * (0.75 + 0.25 * sin(3.0 * angle));
  float blur = fwidth(radius);
  float ring = 1.0 - smoothstep(halfWidth - blur, halfWidth + blur, abs(radius - 0.88));
  fragColor = vec4(vec3(0.95, 0.98, 0.96) * ToDisplay(OpenLight()), 1) * 0.85 * ring * life * sqrt(life);
}
#endif
