#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/canvas/text/Kerning.h"
#include "engine/core/Shapes.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Engine {

class Runtime;
class Texture;

enum class FontWeight { Regular, Bold };

/// One face of the game's typeface. Lengths are in ems, so they hold at every size.
class Font {
 public:
  Font(FT_LibraryRec_* library, std::string_view asset);

  float Advance(char32_t code);
  /// What is added to the advance of `left` when `right` follows it.
  float Kern(char32_t left, char32_t right);
  bool Has(char32_t code) const;
  float capHeight() const { return capitals; }

 private:
  friend class Fonts;

  std::vector<uint8_t> file;
  FT_FaceRec_* face = nullptr;  ///< Freed with the library.
  std::unordered_map<char32_t, float> advances;
  Kerning kerning;
  std::unordered_map<uint64_t, float> pairs;
  float capitals = 0.7f;
};

/// The service that owns the fonts and the atlas of the glyphs that have been drawn.
class Fonts {
 public:
  /// A glyph can be set at this many places within a pixel's width.
  static constexpr int subpixelSteps = 3;
  /// Sizes come in this many steps to a pixel.
  static constexpr int sizeSteps = 2;

  struct Glyph {
    Rect box;  ///< Pixels from the pen.
    Rect uv;
  };

  explicit Fonts(Runtime&);
  ~Fonts();

  Font& Get(FontWeight weight);
  Glyph Rasterize(FontWeight weight, char32_t code, int sizeStep, int subpixel);

  const Texture* atlas() const { return texture.get(); }
  /// Changes when the atlas has run full and started afresh, which spoils every glyph handed out before.
  int generation() const { return restarts; }

 private:
  int2 Allocate(int2 size);

  FT_LibraryRec_* library = nullptr;
  std::unique_ptr<Font> fonts[2];
  std::unordered_map<uint64_t, Glyph> glyphs;
  std::unique_ptr<Texture> texture;
  int2 cursor{0};
  int shelfHeight = 0;
  int restarts = 0;
};

}  // namespace Engine
