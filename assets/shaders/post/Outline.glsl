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

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  vec4 scene = texelFetch(_MainTex, pixel, 0);
  vec3 color = scene.rgb / max(scene.a, 0.01);
  float here = Nearness(pixel);

  int width = int(max(_AaLineBoth.w * 0.75, 1.0) * _SceneScale + 0.25);
  float stride = PixelSize(here) * float(width);
  float line = max(Line(Behind(pixel, ivec2(width, 0), here), stride), Line(Behind(pixel, ivec2(0, width), here), stride));
  float ink = 0.7 * line * (1.0 - 0.55 * smoothstep(0.015, 0.08, stride)) * (1.0 - smoothstep(0.2, 0.5, stride));
  float hollow = texture(_HollowsTex, vec2((pixel + 1) / 2) / vec2(textureSize(_HollowsTex, 0))).r;
  ink = saturate(ink + hollow * 1.05 * _ShadingTexLightStack.y);

  // Ink deepens a colour rather than greying it.
  fragColor = vec4(color * mix(vec3(1), mix(color, vec3(0.48, 0.5, 0.6), 0.65), ink), 1);
}
#endif
