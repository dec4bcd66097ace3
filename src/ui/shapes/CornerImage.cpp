/*
 * Builds a rectangle with optional corners from one corner texture, mirrored to all sides. Each
 * axis gets four lines, making a grid of sixteen vertices and nine cells, and `quadrants` says
 * which cells are filled. Overlapping corners are first cut where they meet, then the progress
 * cuts the columns from the left. The mesh is rebuilt only after a setter has seen a change.
 */
#include "ui/shapes/CornerImage.h"

#include <array>

namespace Isleforge::Ui {
namespace {

/// The four grid lines along one axis, their texture coordinates, and which of the three bands between them remain.
struct Lines {
  std::array<float, 4> at;
  std::array<float, 4> uv;
  std::array<bool, 3> bands{true, true, true};

  float UvAt(int band, float position) const {
    return Lerp(uv[band], uv[band + 1], InverseLerp(at[band], at[band + 1], position));
  }

  /// Where the corners overlap, they are cut where they meet.
  void CollapseMiddle(bool hasLow, bool hasHigh) {
    if (at[2] >= at[1]) return;
    bands[1] = false;
    // Two corners meet halfway: lines at 0, 30, 20 and 50 meet at 25. A lone corner is cut at the
    // opposite edge.
    const float meeting = hasLow && hasHigh ? (at[1] + at[2]) / 2 : hasLow ? at[2] : at[1];
    // Computed before the lines move, as UvAt reads their old positions. Texture is thereby
    // cropped, not squeezed.
    uv[1] = uv[2] = UvAt(hasLow ? 0 : 2, meeting);
    at[1] = at[2] = meeting;
  }

  void CutAt(float position) {
    const int band = position < at[1] ? 0 : position < at[2] ? 1 : 2;
    if (position >= at[3]) return;
    const float cutUv = UvAt(band, position);
    // With lines at 0, 10, 90 and 100, a cut at 50 moves the last two to 50: the middle band ends
    // there and the last is dropped.
    for (int line = band + 1; line < 4; ++line) {
      at[line] = position;
      uv[line] = cutUv;
      if (line < 3) bands[line] = false;
    }
  }
};

/// By rows from the bottom, then columns. Corner cells are split from the outer corner to the inner one.
constexpr int cellIndices[3][3][6] = {
    {{1, 0, 5, 5, 0, 4}, {2, 1, 6, 6, 1, 5}, {2, 6, 3, 3, 6, 7}},
    {{5, 4, 9, 9, 4, 8}, {5, 9, 10, 10, 6, 5}, {7, 6, 11, 11, 6, 10}},
    {{8, 12, 9, 9, 12, 13}, {10, 9, 14, 14, 9, 13}, {11, 10, 15, 15, 10, 14}},
};

}  // namespace

const Sprite& CornerImage::roundCorner() {
  static const Sprite sprite{.textureSize = {4, 4},
                             .textureRect = {{1, 1}, {3, 3}},
                             .border = {0, 0, 1, 1},
                             .shading = Shading::Round,
                             .name = "round"};
  return sprite;
}

void CornerImage::SetSprite(const Sprite* sprite) {
  // Compares addresses, so a sprite altered in place does not cause a rebuild.
  if (std::exchange(_sprite, sprite) != sprite) SetVerticesDirty();
}

void CornerImage::SetProgress(float progress) {
  if (std::exchange(_progress, progress) != progress) SetVerticesDirty();
}

void CornerImage::BuildMesh(UiMesh& mesh) {
  if (_progress == 0) return;
  const Rect area = rectTransform().rect();
  const Rect texture = _sprite ? _sprite->uvRect() : Rect{{0, 0}, {1, 1}};
  // The part of a corner that reaches beyond the rectangle, from the border's share of the
  // texture. The round sprite has a border of 1 in a size of 2, so an inner size of 20 puts 10
  // outside and 10 inside.
  const float2 outside =
      _sprite ? innerSize * float2(_sprite->border.z, _sprite->border.w) / _sprite->textureRect.size() : float2(0);
  const float2 inside = _sprite ? innerSize - outside : float2(0);

  const auto linesAlong = [&](int axis, bool hasLow, bool hasHigh, float uvOffset) {
    const float low = area.min[axis], high = area.max[axis];
    const float inner = texture.min[axis] + uvOffset, outer = texture.max[axis] + uvOffset;
    // A side without corners multiplies its offsets by zero, so its two lines fall together on the
    // edge. The texture runs outer, inner, inner, outer: the far corner mirrors the near one, and
    // the middle repeats a single coordinate.
    Lines lines{{low - hasLow * outside[axis], low + hasLow * inside[axis], high - hasHigh * inside[axis],
                 high + hasHigh * outside[axis]},
                {outer, inner, inner, outer}};
    lines.CollapseMiddle(hasLow, hasHigh);
    return lines;
  };
  const auto hasColumn = [this](int c) { return quadrants[c][0] || quadrants[c][1] || quadrants[c][2]; };
  const auto hasRow = [this](int r) { return quadrants[0][r] || quadrants[1][r] || quadrants[2][r]; };
  Lines columns = linesAlong(0, hasColumn(0), hasColumn(2), uOffset);
  // Rows are built from the bottom while `quadrants` counts them from the top, so its row 2 is the
  // low side.
  const Lines rows = linesAlong(1, hasRow(2), hasRow(0), 0);
  if (_progress < 1) columns.CutAt(Lerp(area.min.x, area.max.x, _progress));

  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Vertices are added even for cells left empty, because the index table counts on all
      // sixteen. It also counts from 0, so the mesh must arrive without vertices.
      mesh.vertices.push_back({.position = {columns.at[column], rows.at[row], 0},
                               .color = color(),
                               .uv0 = {columns.uv[column], rows.uv[row]}});
      if (row == 3 || column == 3 || !quadrants[column][2 - row] || !columns.bands[column] || !rows.bands[row])
        continue;
      mesh.indices.insert(mesh.indices.end(), std::begin(cellIndices[row][column]), std::end(cellIndices[row][column]));
    }
  }
}

}  // namespace Isleforge::Ui
