// For shaders that cover a target with one quad: they add only a fragment stage.
#pragma cull off
#pragma ztest off
#pragma zwrite off

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;  // 1 / width, 1 / height, width, height

varying vec2 uv;

#ifdef VERTEX
void main() {
  uv = aUv0;
  gl_Position = vec4(aPosition.xy * 2.0 - 1.0, 0, 1);
}
#endif
