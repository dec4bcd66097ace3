uniform sampler2D _ShadowNoiseTex;

// Four smooth random fields from 0 to 1, with features one unit across.
vec4 Noise(vec2 p) {
  vec2 cell = floor(p), f = p - cell;
  return textureLod(_ShadowNoiseTex, (cell + f * f * (3.0 - 2.0 * f) + 0.5) / 64.0, 0.0);
}

// From -1 to 1: quite different a few centimetres on, yet smooth, so that a small error in `p` does not show.
vec2 Scatter(vec3 p) {
  vec3 wave = sin(vec3(dot(p, vec3(21.3, 37.1, 9.7)), dot(p, vec3(-11.9, 23.3, 27.7)), dot(p, vec3(7.1, -13.7, 5.3))));
  return vec2(wave.x * wave.y + 0.4 * wave.z, wave.y * wave.z);
}

// From 0 to 1, and as unlike as can be in neighbouring pixels.
float Dither(vec2 pixel) { return fract(dot(pixel, vec2(0.7548777, 0.5698403))); }

// Point `i` of `count` that fill the unit disc evenly.
vec2 Spiral(int i, int count) {
  float angle = float(i) * 2.3999632;
  return sqrt((float(i) + 0.5) / float(count)) * vec2(cos(angle), sin(angle));
}
