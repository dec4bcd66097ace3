#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/Font.h"

namespace Engine {

struct TextStyle {
  float size = 18;  ///< Units to the em.
  FontWeight weight = FontWeight::Bold;
  float2 alignment = Anchor::left;  ///< Where the text lies in the rectangle.
  bool wrap = false;
  float minSize = 0;  ///< When above 0, text that does not fit shrinks down to this size.
  float lineSpacing = 1.3f;
};

/// UTF-8 text, drawn from glyphs that are made for the size that it has on screen and set on whole pixels.
class Text : public Graphic {
 public:
  const std::string& text() const { return content; }
  void SetText(std::string_view text);
  const TextStyle& style() const { return look; }
  void SetStyle(const TextStyle& style);

  /// The size of the text as it is set in the present rectangle.
  float2 contentSize();
  /// The size of the font after shrinking.
  float fittedSize();
  bool lacksGlyphs();
  /// Where the character at that byte of a one-line text begins, in the rectangle's space.
  float CaretX(size_t byte);

  Shading shading() const override { return Shading::Glyph; }
  void OnMoved() override { SetVerticesDirty(); }

  Event<> onChanged;

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  /// Lengths are in ems.
  struct Letter {
    char32_t code;
    size_t byte;
    float x;
    int line;
  };

  void Typeset();
  void BreakLines(float maxWidth);
  float2 blockSize() const;
  float2 LineStart(int line) const;
  Font& font() const;

  std::string content;
  TextStyle look;
  std::vector<Letter> letters;
  std::vector<float> lineWidths;
  float fontSize = 0;
  float2 setFor{0};
  bool typeset = false;
};

}  // namespace Engine
