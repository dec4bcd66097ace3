/*
 * Numbers each way of filling a quad's corners in base 17 and gives it a block of texels, which
 * MakeTexture paints and QuadUvs finds again. Both have to agree on the weight of each corner: x
 * counts ones at (0, 0), and w counts 4913s at (0, 1). Digits have to be 0 to 16, or they spill
 * into another case.
 */
#include "modules/look/MarchingSquares.h"

#include <cstring>

namespace Isleforge::MarchingSquares {
namespace {

constexpr int digitCount = uncovered + 1;
constexpr Color32 uncoveredCol32(255);
constexpr int2 cornerOffsets[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A row holds 512 blocks, so case 600 starts at texel (176, 2).
int2 BlockOf(int caseNumber) { return {2 * caseNumber % textureSize.x, 2 * caseNumber / textureSize.x * 2}; }

}  // namespace

std::unique_ptr<Texture> MakeTexture() {
  Color32 colors[digitCount];
  for (int digit = 0; digit < uncovered; ++digit) colors[digit] = ToColor32({float3((digit + 0.5f) / 16), 0});
  colors[uncovered] = uncoveredCol32;

  auto texture = std::make_unique<Texture>(textureSize, TextureFormat::Rgba8, Filter::Point);
  uint8_t* bytes = texture->EditBytes().data();
  for (int caseNumber = 0; caseNumber < caseCount; ++caseNumber) {
    int digits = caseNumber;
    for (const int2& offset : cornerOffsets) {
      const int2 texel = BlockOf(caseNumber) + offset;
      std::memcpy(bytes + (texel.y * textureSize.x + texel.x) * sizeof(Color32), &colors[digits % digitCount],
                  sizeof(Color32));
      digits /= digitCount;
    }
  }
  return texture;
}

std::array<float2, 4> QuadUvs(int4 digits) {
  const int4 weighted = digits * powers;
  const float2 texelSize = 1.f / float2(textureSize);
  const float2 low = texelSize * (float2(BlockOf(weighted.x + weighted.y + weighted.z + weighted.w)) + 0.5f);
  const float2 high = low + texelSize + 1.f;
  return {low, float2(high.x, low.y), high, float2(low.x, high.y)};
}

}  // namespace Isleforge::MarchingSquares
