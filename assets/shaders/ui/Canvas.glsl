// Everything on a canvas, in screen pixels.
//   aPosition  x, y, and the softness of the clip's top and bottom edges
//   aNormal    the kind of shading, the height above the page, pixels to a unit
//   aTangent   the clip rectangle
//   aUv1, aUv2 a distance field's (outline, shadow) and (cutoff, fill), as offsets from the default look
#pragma queue overlay
#pragma blend premultiplied
#pragma cull off
#pragma ztest off
#pragma zwrite off

varying vec4 color;
varying vec2 uv;
varying vec2 pixel;
flat varying vec4 style;
flat varying vec4 clip;
flat varying vec4 shape;

#ifdef VERTEX
void main() {
  color = aColor;
  uv = aUv0;
  pixel = aPosition.xy;
  style = vec4(aNormal, aPosition.z);
  clip = aTangent;
  shape = vec4(aUv1, aUv2) + vec4(1, 1, 0.5, 1);
  gl_Position = ToClip(vec3(pixel, 0));
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _Glyphs;

const int PICTURE = 1, GLYPH = 2, DISTANCE_FIELD = 3, ROUND = 4;
const vec3 SHADOW_COLOR = vec3(0.07, 0.14, 0.20);
const float FIELD_SLOPE = 1.0 / 16.0;
const float RIM_UNITS = 1.5;

// `field` is 0.5 on the drawn edge and falls to 0 at the sprite's border. A higher cutoff makes a bolder shape; as the
// fill fades, the outline is what remains.
vec4 Shape(float field, float changePerPixel) {
  float outline = shape.x, shadow = shape.y, cutoff = shape.z, fill = shape.w;
  float height = style.y, unit = style.z;
  float inside = (field - (1.0 - cutoff)) / max(changePerPixel, 1e-5);
  float rim = 1.0 - saturate(inside - RIM_UNITS * unit + 0.5);
  float cover = saturate(inside + 0.5);
  float alpha = cover * max(fill, outline * rim);

  float above = field + clamp(dFdy(field) * 2.0 * unit * height, -0.1, 0.1);
  float blur = smoothstep(0.1, 0.75, above);
  float shade = blur * blur * min(0.3 * height, 0.6) * shadow * (1.0 - cover);
  return vec4(color.rgb * alpha + SHADOW_COLOR * shade, alpha + shade);
}

void main() {
  int shading = int(style.x + 0.5);
  vec4 paint = vec4(color.rgb, 1);
  if (shading == PICTURE) {
    vec4 texel = textureLod(_MainTex, uv, 0.0);
    paint *= vec4(texel.rgb, 1) * texel.a;
  } else if (shading == GLYPH) {
    paint *= textureLod(_Glyphs, uv, 0.0).r;
  } else if (shading == DISTANCE_FIELD) {
    float texelsPerPixel = length(dFdx(uv) * vec2(textureSize(_MainTex, 0)));
    paint = Shape(textureLod(_MainTex, uv, 0.0).r, texelsPerPixel * FIELD_SLOPE);
  } else if (shading == ROUND) {
    vec2 steps = abs(dFdx(uv)) + abs(dFdy(uv));
    paint = Shape(1.0 - 2.0 * length(fract(uv) - 0.25), 2.0 * max(steps.x, steps.y));
  }
  vec2 margin = min(pixel - clip.xy, clip.zw - pixel) + 0.5;
  fragColor = paint * color.a * saturate(margin.x) * saturate(margin.y / max(style.w, 1.0));
}
#endif
