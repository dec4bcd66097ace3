// Finds holes: the town is white from outside, and red from inside.
#pragma cull off

#ifdef VERTEX
void main() { gl_Position = ToClip(WorldPosition()); }
#else
void main() {
  fragColor = gl_FrontFacing ? vec4(1) : vec4(1, 0, 0, 1);

  // Of the two sides of something thin, the front wins.
  gl_FragDepth = gl_FragCoord.z + (gl_FrontFacing ? 0.0 : fwidth(gl_FragCoord.z) * 0.1 + 1e-6);
}
#endif
