/*
 * Lays text out in two stages. Typeset breaks the content into letters placed in ems and settles
 * the font size; the result is kept until the text, the style or the rectangle's size changes, and
 * whatever reads it calls Typeset first. BuildMesh then turns the letters into quads, with glyphs
 * made for their size on screen. Even empty text has one line after a layout, which the reads of
 * line widths rely on.
 */
#include "engine/canvas/text/Text.h"

#include <limits>

#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

/// Reads one character and moves `at` past it. Bytes that are not UTF-8 read as question marks.
char32_t NextCharacter(std::string_view text, size_t& at) {
  const auto lead = static_cast<uint8_t>(text[at++]);
  if (lead < 0x80) return lead;
  if (lead < 0xC0) return U'?';
  const int followers = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // Keeps the 5, 4 or 3 payload bits of a lead byte with 1, 2 or 3 followers.
  char32_t code = lead & (0x3F >> followers);
  for (int i = 0; i < followers; ++i) {
    // `at` stays on the byte that broke the sequence, so that byte is read next as a character of
    // its own.
    if (at == text.size() || (text[at] & 0xC0) != 0x80) return U'?';
    code = code << 6 | (text[at++] & 0x3F);
  }
  return code;
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (content == text) return;
  content = text;
  typeset = false;
  SetVerticesDirty();
  onChanged();
}

void Text::SetStyle(const TextStyle& style) {
  look = style;
  typeset = false;
  SetVerticesDirty();
}

float2 Text::contentSize() {
  Typeset();
  return blockSize();
}

float Text::fittedSize() {
  Typeset();
  return fontSize;
}

bool Text::lacksGlyphs() {
  Typeset();
  return !std::ranges::all_of(letters, [this](const Letter& letter) { return font().Has(letter.code); });
}

float Text::CaretX(size_t byte) {
  Typeset();
  // Letters are in byte order, so this finds the one at `byte` or the next after it; past the
  // last, the caret goes to the line's end.
  const auto next = std::ranges::lower_bound(letters, byte, {}, &Letter::byte);
  return LineStart(0).x + (next == letters.end() ? lineWidths.front() : next->x) * fontSize;
}

void Text::BuildMesh(UiMesh& mesh) {
  Typeset();
  const float2 scale = glm::abs(float2(object().lossyScale()));
  const int sizeStep = RoundToInt(fontSize * scale.y * Fonts::sizeSteps);
  // Skips text whose em rounds to less than a pixel, and a zero scale, which would be divided by
  // below.
  if (sizeStep < Fonts::sizeSteps || scale.x == 0) return;

  // Pens are moved onto the screen's pixels, so that the glyphs are copied there one to one.
  Fonts& fonts = runtime().Service<Fonts>();
  const float2 origin = object().position();
  for (const Letter& letter : letters) {
    if (letter.code == U' ') continue;
    const float2 pen = origin + (LineStart(letter.line) + float2(letter.x * fontSize, 0)) * scale;
    // A pen at 10.4 makes 31 steps of a third: pixel 10, subpixel 1. Taking the remainder off
    // first leaves a multiple of 3, so the integer division is exact.
    const int steps = RoundToInt(pen.x * Fonts::subpixelSteps);
    const int subpixel = Mod(steps, Fonts::subpixelSteps);
    const float2 corner = float2((steps - subpixel) / Fonts::subpixelSteps, std::round(pen.y)) - origin;
    const Fonts::Glyph glyph = fonts.Rasterize(look.weight, letter.code, sizeStep, subpixel);
    mesh.AddQuad({(corner + glyph.box.min) / scale, (corner + glyph.box.max) / scale}, glyph.uv, color());
  }
}

void Text::Typeset() {
  constexpr float shrinkStep = 0.5f;
  const float2 room = rectTransform().size();
  if (typeset && setFor == room) return;
  typeset = true;
  setFor = room;
  for (fontSize = look.size;; fontSize -= shrinkStep) {
    BreakLines(look.wrap ? room.x / fontSize : std::numeric_limits<float>::max());
    const bool fits = glm::all(glm::lessThanEqual(blockSize(), room));
    // With size 18 and minimum 17 this tries 18, 17.5 and 17, and keeps the last even if it does
    // not fit.
    if (fits || look.minSize <= 0 || fontSize - shrinkStep < look.minSize) return;
  }
}

// Lines break only at blanks: a word that is too long sticks out, which makes a shrinking text shrink.
void Text::BreakLines(float maxWidth) {
  Font& face = font();
  letters.clear();
  lineWidths.assign(1, 0);
  size_t wordStart = 0;  // The first letter after the line's last blank; 0 while it has none.
  for (size_t at = 0; at < content.size();) {
    const size_t byte = at;
    const char32_t code = NextCharacter(content, at);
    if (code == U'\n') {
      lineWidths.push_back(0);
      wordStart = 0;
      continue;
    }
    const int line = static_cast<int>(lineWidths.size()) - 1;
    // A width of 0 marks the start of a line, where the last letter, if there is one, belongs to
    // the line above.
    if (lineWidths.back() > 0) lineWidths.back() += face.Kern(letters.back().code, code);
    letters.push_back({code, byte, lineWidths.back(), line});
    lineWidths.back() += face.Advance(code);
    if (code == U' ') {
      wordStart = letters.size();
    } else if (lineWidths.back() > maxWidth && wordStart > 0) {
      const float shift = letters[wordStart].x;
      lineWidths.push_back(lineWidths.back() - shift);
      lineWidths[line] = letters[wordStart - 1].x;
      for (size_t i = std::exchange(wordStart, 0); i < letters.size(); ++i) {
        letters[i].x -= shift;
        ++letters[i].line;
      }
    }
  }
}

float2 Text::blockSize() const {
  return float2(*std::ranges::max_element(lineWidths), look.lineSpacing * lineWidths.size()) * fontSize;
}

float2 Text::LineStart(int line) const {
  const Rect area = rectTransform().rect();
  const float lineHeight = look.lineSpacing * fontSize;
  const float top = area.max.y - (area.height() - lineHeight * lineWidths.size()) * (1 - look.alignment.y);
  const float middle = top - (line + 0.5f) * lineHeight;
  // The baseline lies half a capital's height below the line's middle, which centers capitals in
  // the line.
  return {area.min.x + (area.width() - lineWidths[line] * fontSize) * look.alignment.x,
          middle - font().capHeight() * fontSize / 2};
}

Font& Text::font() const { return runtime().Service<Fonts>().Get(look.weight); }

}  // namespace Engine
