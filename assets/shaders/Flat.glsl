// Unlit vertex colours over everything.
#pragma queue overlay
#pragma blend alpha
#pragma cull off
#pragma ztest off
#pragma zwrite off

varying vec4 color;

#ifdef VERTEX
void main() {
  color = aColor;
  gl_Position = ToClip(WorldPosition());
}
#else
void main() { fragColor = color; }
#endif
