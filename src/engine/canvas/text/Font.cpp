/*
 * Reads fonts through FreeType, measures characters and keeps their rendered images in one shared
 * texture. `Font` gives advances and kerning as fractions of the em, so a cached value serves
 * every text size. `Fonts` loads each weight when it is first asked for and renders a glyph once
 * for each size and subpixel shift. When the texture is full, all glyphs are dropped and it is
 * filled afresh.
 */
#include "engine/canvas/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <utility>

#include "engine/host/Assets.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int atlasSide = 1024;
// Empty pixels between glyphs, so that filtered sampling at an edge does not pick up a neighbor.
constexpr int gap = 1;
constexpr int largestPixelSize = 256;
/// FreeType counts in 64ths of a pixel.
constexpr int unitsPerPixel = 64;

std::vector<uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
  FT_ULong length = 0;
  // Without a buffer, the call only reports the length. FreeType returns nonzero on failure, so a
  // font without this table gives an empty vector.
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length)) return {};
  std::vector<uint8_t> table(length);
  FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
  return table;
}

}  // namespace

Font::Font(FT_Library library, std::string_view asset) : file(Assets::ReadBytes(asset)) {
  // FreeType reads from these bytes for as long as the face is open and makes no copy, so `file`
  // must outlive it.
  if (FT_New_Memory_Face(library, file.data(), static_cast<FT_Long>(file.size()), 0, &face)) {
    throw AssetError(asset, "it is not a font");
  }
  kerning = Kerning(ReadTable(face, TTAG_GPOS));
  if (!FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE)) {
    capitals = static_cast<float>(face->glyph->metrics.height) / face->units_per_EM;
  }
}

float Font::Advance(char32_t code) {
  // The new entry doubles as the cache slot. An advance of 600 units in an em of 1000 is kept as
  // 0.6; if FreeType fails, 0 is kept and not asked for again.
  const auto [entry, added] = advances.try_emplace(code);
  if (added) {
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
    entry->second = static_cast<float>(advance) / face->units_per_EM;
  }
  return entry->second;
}

float Font::Kern(char32_t left, char32_t right) {
  // The left character fills the upper 32 bits, so "AV" and "VA" are different pairs.
  const auto [entry, added] = pairs.try_emplace(uint64_t{left} << 32 | right);
  if (added) {
    const int units = kerning.Between(FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right));
    entry->second = static_cast<float>(units) / face->units_per_EM;
  }
  return entry->second;
}

// Index 0 is the font's glyph for missing characters.
bool Font::Has(char32_t code) const { return FT_Get_Char_Index(face, code) != 0; }

Fonts::Fonts(Runtime&) : texture(std::make_unique<Texture>(int2(atlasSide), TextureFormat::R8)) {
  if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType did not start");
}

Fonts::~Fonts() { FT_Done_FreeType(library); }

Font& Fonts::Get(FontWeight weight) {
  std::unique_ptr<Font>& font = fonts[static_cast<int>(weight)];
  if (!font) {
    font = std::make_unique<Font>(
        library, weight == FontWeight::Bold ? "fonts/Comfortaa-Bold.ttf" : "fonts/Comfortaa-Regular.ttf");
  }
  return *font;
}

Fonts::Glyph Fonts::Rasterize(FontWeight weight, char32_t code, int sizeStep, int subpixel) {
  sizeStep = std::min(sizeStep, largestPixelSize * sizeSteps);
  // The weight takes bit 0, the subpixel step bits 1 to 7, the size step the bits from 8 and the
  // character those from 32. More weights or 128 subpixel steps would make the fields overlap.
  const uint64_t key = uint64_t{code} << 32 | sizeStep << 8 | subpixel << 1 | static_cast<int>(weight);
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

  const FT_Face face = Get(weight).face;
  FT_Vector shift{subpixel * unitsPerPixel / subpixelSteps, 0};
  // At 72 dots per inch a point is a pixel, so this is the pixel size in 64ths.
  FT_Set_Char_Size(face, 0, sizeStep * unitsPerPixel / sizeSteps, 72, 72);
  FT_Set_Transform(face, nullptr, &shift);
  // A failure gives an empty glyph that is not cached, so the next call tries again.
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) return {};

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const int2 size(bitmap.width, bitmap.rows);
  const int2 corner = Allocate(size);
  uint8_t* pixels = texture->EditBytes().data();
  for (int row = 0; row < size.y; ++row) {
    // FreeType's rows begin at the top and the atlas's at the bottom, so they are copied in
    // reverse. `pitch` is the step between rows, which can be more than the width.
    std::copy_n(bitmap.buffer + (size.y - 1 - row) * bitmap.pitch, size.x,
                pixels + (corner.y + row) * atlasSide + corner.x);
  }
  // The lower edge lies below the baseline for letters that descend: a top of 12 with 15 rows
  // gives -3.
  return glyphs[key] = {Rect::FromSize(float2(face->glyph->bitmap_left, face->glyph->bitmap_top - size.y), size),
                        Rect::FromSize(float2(corner) / float{atlasSide}, float2(size) / float{atlasSide})};
}

/// Fills the atlas shelf by shelf.
int2 Fonts::Allocate(int2 size) {
  // The next shelf begins above the tallest glyph of this one. From (1000, 40) with a shelf height
  // of 20, a glyph 30 wide would end at 1030, so the cursor goes to (0, 61).
  if (cursor.x + size.x > atlasSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0) + gap};
  if (cursor.y + size.y > atlasSide) {
    std::ranges::fill(texture->EditBytes(), 0);
    // Every atlas rectangle handed out before is void from here on; `restarts` counts these
    // occasions.
    glyphs.clear();
    cursor = {0, 0};
    shelfHeight = 0;
    ++restarts;
  }
  shelfHeight = std::max(shelfHeight, size.y);
  return std::exchange(cursor, cursor + int2(size.x + gap, 0));
}

}  // namespace Engine
