// The dressing that is painted on house walls and not modelled: corner stones, and a band at every floor.

// A vertex's outline direction, from the whole part of its v. x is 1 on an outer corner; y is -1 and 1 on the two
// creases of a moulding.
vec2 OutlineOf(float v) {
  int code = int(v) >> 1;
  ivec2 bits = ivec2(code, code >> 2) & 3;
  return vec2(equal(bits, ivec2(2))) - vec2(equal(bits, ivec2(1)));
}

#ifdef FRAGMENT
const vec3 dressedStone = vec3(0.88, 0.84, 0.76);
const float floorHeight = 0.82;  // of the first floor above the sea
const float quoinsPerStorey = 7.0;

// How much of a pixel lies within `reach` of a line that is `distance` away.
float Within(float distance, float reach, float pixel) {
  return saturate((reach - distance) / pixel + 0.5) - saturate((-reach - distance) / pixel + 0.5);
}

vec3 Dressed(vec3 albedo, Surface surface, vec2 outline, float height) {
  float storey = height - floorHeight, fromCorner = (1.0 - outline.x) * 0.5;
  float rise = fwidth(height) + 1e-5, run = fwidth(fromCorner) + 1e-5;
  if (surface.paint != paintWall || surface.kind == surfaceSoffit) {
    return albedo * (1.0 - 0.1 * smoothstep(0.6, 1.0, abs(outline.y)));
  }
  bool brick = surface.kind == surfaceBrick;

  float fromFloor = fract(storey + 0.5) - 0.5;
  albedo *= 1.0 - 0.16 * Within(abs(fromFloor + 0.03), 0.012, rise);
  albedo = mix(albedo, dressedStone, (brick ? 0.16 : 0.3) * Within(abs(fromFloor), 0.02, rise));

  // Long and short stones by turns, which become one even strip from afar.
  float course = storey * quoinsPerStorey, blur = saturate(rise * quoinsPerStorey * 2.0);
  float isLong = mix(mod(floor(course), 2.0), 0.5, blur);
  float quoin = saturate((mix(0.07, 0.125, isLong) - fromCorner) / run + 0.5);
  float joint = Within(abs(fract(course + 0.5) - 0.5), 0.05, rise * quoinsPerStorey) * (1.0 - blur);
  return mix(albedo, mix(surface.color, dressedStone, brick ? 0.55 : 0.38) * (1.0 - 0.16 * joint), quoin);
}
#endif
