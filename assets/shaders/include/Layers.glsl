// The town's height layers, side by side as tiles of one texture.
uniform sampler2D _AoTex;        // How much is built within 0.5 (r) and 2 (b), and around and above (g).
uniform vec4 _Tex3dUvSize;       // tile width, tile depth, texture units a world unit, tiles across
uniform vec4 _Tex3dWorldBounds;  // min x, min z, size x, size z

vec2 TileOrigin(float layer) {
  float row = floor((layer + 0.5) / _Tex3dUvSize.w);
  return vec2(layer - row * _Tex3dUvSize.w, row) * _Tex3dUvSize.xy;
}

vec2 LayerUv(vec2 plane, float layer) {
  return TileOrigin(layer) + saturate((plane - _Tex3dWorldBounds.xy) / _Tex3dWorldBounds.zw) * _Tex3dUvSize.xy;
}

vec3 BuiltInLayer(vec2 plane, float layer) { return textureLod(_AoTex, LayerUv(plane, layer), 0.0).rgb; }

vec3 InLayers(sampler2D tiles, vec3 p) {
  const float blockCenter = 0.36;
  float height = max(p.y - blockCenter, 0.0), layer = floor(height);
  vec3 lower = textureLod(tiles, LayerUv(p.xz, layer), 0.0).rgb;
  return mix(lower, textureLod(tiles, LayerUv(p.xz, layer + 1.0), 0.0).rgb, height - layer);
}

vec3 BuiltAround(vec3 p) { return InLayers(_AoTex, p); }
