// The mark on the face under the pointer: a chalk line round it and a pale wash within. The first UVs are the place
// across the edge through the face's middle, in cells; the second are the depth along it and how far the surface faces
// that way. The including shader sets `lineAlpha` and `washAlpha`.

varying vec2 across;
varying vec2 along;

#ifdef VERTEX
void main() {
  across = aUv0;
  along = aUv1;
  vec3 world = WorldPosition();
  gl_Position = ToClip(world + normalize(_CameraPos - world) * 0.03);
}
#else
const vec3 chalk = vec3(1.0, 0.985, 0.94);
const float halfSize = 0.43;
const float cornerRadius = 0.1;

void main() {
  vec2 beyond = abs(across) - (halfSize - cornerRadius);
  float edge = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - cornerRadius;
  float pixel = max(length(vec2(dFdx(edge), dFdy(edge))), 1e-5);
  float line = saturate((max(0.016, 0.8 * pixel) - abs(edge)) / pixel + 0.5);
  float wash = saturate(0.5 - edge / pixel) * washAlpha * mix(1.0, 0.5, smoothstep(0.0, 0.3, -edge));
  float onFace = smoothstep(0.7, 0.55, abs(along.x));
  float alpha = max(lineAlpha * line, wash) * onFace;
  // A soft dark rim keeps the chalk clear on pale paving.
  float rim = 0.3 * lineAlpha * saturate(1.0 - abs(edge) / max(0.045, 2.6 * pixel)) * onFace;
  fragColor = vec4(chalk * alpha, alpha + rim * (1.0 - alpha));
}
#endif
