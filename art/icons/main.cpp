/*
 * A command-line tool that samples each icon's distance function into a square cell of bytes. It
 * writes two files in step: the names, one to a line, and the cells one after another. Both follow
 * the sorted order of the set, so the position of a name tells which cell is its own.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "art/icons/Icons.h"
#include "ui/IconAtlas.h"

namespace {

using Isleforge::Ui::IconAtlas;

/// A cell shows the grid of 24 and a margin of 1 round it.
constexpr float texelsPerUnit = IconAtlas::cellSize / 26.f;

void WriteField(std::ostream& out, const Art::Icons::Shape& shape) {
  // The grid's y runs downward, so starting with the last row puts the bottom of the icon first.
  for (int row = IconAtlas::cellSize - 1; row >= 0; --row) {
    for (int column = 0; column < IconAtlas::cellSize; ++column) {
      // The centre of a texel is converted to grid units, from -1 to 25 across the cell, and the
      // distance back to texels.
      const float texelsOutside = shape((Engine::float2(column, row) + 0.5f) / texelsPerUnit - 1.f) * texelsPerUnit;
      const float field = Engine::Clamp01(0.5f - texelsOutside * Engine::distanceFieldSlope);
      out.put(static_cast<char>(Engine::RoundToInt(field * 255)));
    }
  }
}

std::ofstream Create(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Throws at once if the file did not open, and later on any failed write.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  return file;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2) throw std::invalid_argument("usage: art-icons OUT_DIR");
  const std::filesystem::path folder = argv[1];
  std::ofstream names = Create(folder / IconAtlas::nameAsset);
  std::ofstream fields = Create(folder / IconAtlas::fieldAsset);
  for (const auto& [name, shape] : Art::Icons::DrawIcons()) {
    names << name << '\n';
    WriteField(fields, shape);
  }
  // Closing here lets a failed last write throw, which a destructor would swallow.
  names.close();
  fields.close();
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
