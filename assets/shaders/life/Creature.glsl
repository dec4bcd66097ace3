// Gulls and butterflies. A wing's vertices swing about a line along z: the tangent holds that line's x and y, the
// angle, and the lag behind the wing's root. The second UV channel holds the beats a second.
#include "Lighting.glsl"

uniform vec4 _TintAndPhase;

varying vec3 albedo;
varying vec3 normal;
varying vec3 world;

#ifdef VERTEX
void main() {
  float angle = aTangent.z * sin(6.2831853 * fract(_Time * aUv1.x + _TintAndPhase.w) - aTangent.w);
  mat2 swing = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
  albedo = aColor.rgb * _TintAndPhase.rgb;
  normal = mat3(_ObjectToWorld) * vec3(swing * aNormal.xy, aNormal.z);
  world = (_ObjectToWorld * vec4(aTangent.xy + swing * (aPosition.xy - aTangent.xy), aPosition.z, 1)).xyz;
  gl_Position = ToClip(Displace(world));
}
#else
void main() {
  // Light comes through feathers and wings, which keeps such small things from being lost in the shade.
  vec3 through = 0.25 * ToLinear(albedo) * OpenLight();
  fragColor = Shade(albedo, world, normalize(normalize(normal) + vec3(0, 0.6, 0)), through);
}
#endif
