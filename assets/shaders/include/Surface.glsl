// What the colour atlas shows at a UV; src/modules/kit/Atlas.h has its layout. Bricks, stones and tiles are one bond
// with different measures, worked out for each pixel so that they stay crisp up close.
#include "Noise.glsl"

uniform sampler2D _HouseTex;
uniform sampler2D _TypeTex;
uniform sampler2D _PaletteTex;

const int paintFixed = 0, paintWall = 1, paintRoof = 2, paintWindow = 3, paintLamp = 4;
const int surfaceWall = 0, surfaceRidge = 2, surfaceSoffit = 3, surfaceGrass = 8, surfaceSwatch = 12, surfaceBrick = 13;

// Pieces across and rows up in a pattern unit; how far every other row is shifted; how much rows overlap like tiles.
const vec4 bonds[14] = vec4[](
    vec4(1, 1, 0, 0),      // plaster
    vec4(4, 5, 0.5, 1),    // roof
    vec4(4, 1, 0, 0),      // ridge
    vec4(1, 1, 0, 0),      // soffit
    vec4(1, 1, 0, 0),      // trim
    vec4(1.5, 3, 0.5, 0),  // stone
    vec4(2, 0.001, 0, 0),  // coping
    vec4(4, 4, 0.5, 0),    // paving
    vec4(1, 1, 0, 0),      // grass
    vec4(1, 1, 0, 0),      // wood
    vec4(3, 3, 0, 0),      // terrace
    vec4(1, 1, 0, 0),      // hedge
    vec4(1, 1, 0, 0),      // swatches
    vec4(3, 7, 0.5, 0));   // brick

// How dark the joints are, how much the pieces differ, how strong the large blotches are, and the fine grain.
const vec4 finishes[14] = vec4[](
    vec4(0, 0, 0.04, 0.03),
    vec4(0.26, 0.085, 0.07, 0.02),
    vec4(0.1, 0.03, 0.04, 0.02),
    vec4(0, 0, 0.04, 0.02),
    vec4(0, 0, 0.025, 0.012),
    vec4(0.2, 0.065, 0.07, 0.04),
    vec4(0.18, 0.035, 0.04, 0.03),
    vec4(0.13, 0.05, 0.07, 0.025),
    vec4(0, 0, 0.17, 0.1),
    vec4(0, 0, 0.08, 0.06),
    vec4(0.13, 0.05, 0.06, 0.02),
    vec4(0, 0, 0.16, 0.3),
    vec4(0, 0, 0.02, 0.01),
    vec4(0.085, 0.04, 0.045, 0.02));

struct Surface {
  vec3 color;
  int paint;
  int kind;
  vec2 patchOrigin;  // in atlas units
};

Surface SurfaceAt(vec2 uv) {
  ivec2 unit = ivec2(fract(uv) * 1024.0), inCell = unit & 255, place = inCell >> 6;
  ivec2 type = ivec2((unit.x >> 8) + 4 * (unit.y >> 8), 0);
  vec4 base = texelFetch(_HouseTex, inCell, 0);
  vec4 roof = texelFetch(_TypeTex, type, 0);
  vec3 wall = texelFetch(_PaletteTex, type, 0).rgb;

  Surface surface;
  surface.paint = int(base.a * 255.0 + 0.5);
  surface.kind = min(place.x + 4 * place.y, surfaceSwatch);
  surface.patchOrigin = vec2(unit & ~63);
  surface.color = surface.paint == paintWall ? wall : surface.paint == paintRoof ? roof.rgb : base.rgb;
  if (surface.kind == surfaceRidge) surface.color = mix(surface.color, vec3(1, 0.93, 0.82), 0.16);
  if (surface.kind == surfaceSoffit) surface.color = mix(surface.color, vec3(0.95, 0.92, 0.86), 0.35);
  if (surface.kind == surfaceWall && roof.a > 0.5) surface.kind = surfaceBrick;
  return surface;
}

// The whole part of a window's v is 7 times its colour, plus one of four lighting variants. Variant 0 stays dark.
float WindowVariant(float wholeV) { return mod(wholeV + 0.25, 7.0) - 0.25; }

vec2 PatternAt(Surface surface, vec2 uv) { return (uv * 1024.0 - surface.patchOrigin - 18.0) / 40.0; }

#ifdef FRAGMENT
// Coordinates in the plane of the two axes that a surface lies most nearly along.
vec2 Flattened(vec3 world, vec3 normal) {
  return abs(normal.y) > 0.5 ? world.xz : abs(normal.x) > abs(normal.z) ? world.zy : world.xy;
}

// The world position `ahead` pattern units away along the surface.
vec3 AlongSurface(vec3 world, vec2 pattern, vec2 ahead) {
  vec2 dx = dFdx(pattern), dy = dFdy(pattern);
  float area = dx.x * dy.y - dx.y * dy.x;
  vec2 pixels = vec2(ahead.x * dy.y - ahead.y * dy.x, ahead.y * dx.x - ahead.x * dx.y) / (abs(area) > 1e-9 ? area : 1e9);
  return world + dFdx(world) * pixels.x + dFdy(world) * pixels.y;
}

// Joints, overlaps and the tint of each piece, as a factor. They fade out as they become too small to see.
vec3 Bond(vec2 pattern, vec3 world, vec3 normal, vec4 bond, vec4 finish) {
  vec2 grid = pattern * bond.xy;
  float pixel = max(length(vec2(dFdx(pattern.x), dFdy(pattern.x))), length(vec2(dFdx(pattern.y), dFdy(pattern.y)))) + 1e-5;
  float shift = mod(floor(grid.y), 2.0) * bond.z;
  vec2 inPiece = fract(grid + vec2(shift, bond.y < 1.0 ? 0.5 : 0.0)) - 0.5;

  // The distance to the edge of a rounded piece; a tile is round at its foot.
  float rounding = mix(0.035, inPiece.y < 0.0 ? 0.1 : 0.0, bond.w);
  vec2 corner = (abs(inPiece) - 0.5) / bond.xy + rounding;
  float inside = rounding - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
  const float jointWidth = 0.011;
  float joint = (1.0 - smoothstep(-pixel * 0.7, pixel * 0.7, inside - jointWidth)) * saturate(0.35 + jointWidth * 1.6 / pixel);

  float rowsSeen = 1.0 - smoothstep(0.25, 0.6, pixel * max(bond.x, bond.y));
  float relief = -inPiece.y * bond.w * 0.2 - joint * finish.x + 0.2 * finish.x;
  vec3 middle = AlongSurface(world, pattern, -inPiece / max(bond.xy, 1.0));
  vec2 tint = (Noise(Flattened(middle, normal) * vec2(9.1, 13.7)).xy - 0.5) * 2.6 * finish.y;
  return 1.0 + (relief + tint.x + tint.y * vec3(0.3, 0, -0.5)) * rowsSeen;
}

vec3 Painted(Surface surface, vec2 uv, vec3 world, vec3 normal) {
  vec4 finish = finishes[surface.kind];
  vec2 pattern = PatternAt(surface, uv);
  vec2 plane = Flattened(world, normal);
  vec2 blotch = Noise(plane * 2.3).xy - 0.5;
  float grain = (Noise(plane * 31.0).z - 0.5) * (1.0 - smoothstep(0.012, 0.04, length(fwidth(plane))));
  vec3 wear = 1.0 + (blotch.x + blotch.y * vec3(0.5, 0.2, -0.4)) * finish.z + grain * finish.w;
  if (surface.kind == surfaceGrass) {
    // Tufts, some lusher and some drier, between the blotches and the grain.
    vec2 tuft = Noise(plane * 9.0).zw - 0.5;
    wear *= 1.0 + (tuft.x * 0.16 + tuft.y * vec3(0.07, 0.02, -0.1)) * (1.0 - smoothstep(0.03, 0.09, length(fwidth(plane))));
  }
  return surface.color * Bond(pattern, world, normal, bonds[surface.kind], finish) * wear;
}
#endif
