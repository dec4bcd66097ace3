// Draws thin darker lines on creases and silhouettes. It also shades the hollows that were found.
#include "Depth.glsl"

uniform sampler2D _HollowsTex;
uniform vec4 _AaLineBoth;
uniform float _SceneScale;  // pixels here to one of the finished picture
uniform vec4 _ShadingTexLightStack;

#ifdef FRAGMENT
float Line(vec2 behind, float stride) {
  vec2 sines = behind * inversesqrt(behind * behind + stride * stride);
  float bend = sines.x + sines.y;
  float drop = (behind.x + behind.y) / (stride * 4.0 + 0.05 + 0.5 * min(abs(behind.x), abs(behind.y)));
  return max(smoothstep(0.3, 0.9, abs(bend)) * 0.5, smoothstep(0.5, 1.5, drop));
}

// The shade that sills, frames and awnings drop on the wall below them, which gives a façade relief even where no sun
// falls. `slope` is how fast the surface recedes, for each pixel to the right and up.
float DropShade(ivec2 pixel, float here, vec2 slope) {
  const vec2 towardLight = vec2(-0.022, 0.05);
  ivec2 offset = ivec2(round(towardLight / PixelSize(here)));
  offset = clamp(pixel + offset, ivec2(0), ivec2(_MainTex_TexelSize.zw) - 1) - pixel;
  float proud = dot(slope, vec2(offset)) - (here - Nearness(pixel + offset)) / (here * here);
  return smoothstep(0.01, 0.035, proud) * (1.0 - smoothstep(0.25, 0.5, proud));
}

// Of the slopes on the two sides of a pixel, the one that does not cross an edge.
float Gentler(vec2 behind) { return abs(behind.x) < abs(behind.y) ? behind.x : -behind.y; }

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  vec4 scene = texture(_MainTex, uv);
  vec3 color = scene.rgb / max(scene.a, 0.01);
  float here = Nearness(pixel);

  int width = max(int(max(_AaLineBoth.w * 0.75, 1.0) * _SceneScale + 0.25), 1);
  float stride = PixelSize(here) * float(width);
  vec2 across = Behind(pixel, ivec2(width, 0), here), upward = Behind(pixel, ivec2(0, width), here);
  float line = max(Line(across, stride), Line(upward, stride));
  float ink = 0.7 * line * (1.0 - 0.55 * smoothstep(0.015, 0.08, stride)) * (1.0 - smoothstep(0.2, 0.5, stride));
  float hollow = texture(_HollowsTex, vec2((pixel + 1) / 2) / vec2(textureSize(_HollowsTex, 0))).r;
  float drop = DropShade(pixel, here, vec2(Gentler(across), Gentler(upward)) / float(width));
  ink = saturate(ink + (hollow * 0.95 + drop * 0.45) * _ShadingTexLightStack.y);

  // Ink deepens a colour rather than greying it.
  fragColor = vec4(color * mix(vec3(1), mix(color, vec3(0.48, 0.5, 0.6), 0.65), ink), 1);
}
#endif
