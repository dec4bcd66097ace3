/*
 * Turns triangles and meshes into the lines of an OBJ text. Positions, texture coordinates and
 * normals go to three tables that number them from 1 and hold the new lines, while the faces
 * citing those numbers gather in faceLines. EndGroup moves the waiting lines out under a heading
 * but keeps the counts and the known keys, so a later group can cite a vertex of an earlier one
 * until ForgetVertices is called.
 */
#include "persistence/export/ObjWriter.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <utility>

namespace Isleforge {
namespace {

// Tools that read OBJ files are right-handed and the game is left-handed: z is negated and every face turned over,
// so that the town comes out unmirrored and facing outwards.
constexpr int windingOrder[] = {0, 2, 1};
constexpr float latticeSteps = 256;
// AppendNumber's 1'000'000 and its width of seven digits both follow from this and must change
// with it.
constexpr int decimals = 6;

float3 RightHanded(float3 v) { return {v.x, v.y, -v.z}; }

float3 LatticePoint(float3 position) {
  const float3 steps = position * latticeSteps;
  return {std::rint(steps.x), std::rint(steps.y), std::rint(steps.z)};
}

}  // namespace

void ObjWriter::AddTriangle(const std::array<Corner, 3>& corners, Weld weld) {
  faceLines += 'f';
  for (const int i : windingOrder) {
    const Corner& corner = corners[i];
    const float3 key = weld == Weld::Lattice ? LatticePoint(corner.position) : corner.position;
    // The first corner with a key decides the position that is written; later ones take its number
    // and their own position is dropped.
    const int vertex = vertices.NumberOf(key, RightHanded(corner.position));
    const int uv = textureCoordinates.NumberOf({corner.uv, 0}, {corner.uv.x, std::fmod(corner.uv.y, 1.f), 0});
    const int normal = normals.NumberOf(corner.normal, RightHanded(corner.normal));
    fmt::format_to(std::back_inserter(faceLines), " {}/{}/{}", vertex, uv, normal);
  }
  faceLines += '\n';
}

void ObjWriter::AddSheet(std::span<const float3> positions, std::span<const float2> uvs, std::span<const int> indices) {
  for (size_t first = 0; first + 2 < indices.size(); first += 3) {
    faceLines += 'f';
    for (const int i : windingOrder) {
      const int number = indices[first + i] + 1;
      faceLines += fmt::format(" {}/{}", vertices.count + number, textureCoordinates.count + number);
    }
    faceLines += '\n';
  }
  // This must follow the faces, which add the counts from before this mesh to its zero-based
  // indices: after 10 vertices, index 0 is number 11.
  for (const float3& position : positions) vertices.Add(RightHanded(position));
  for (const float2& uv : uvs) textureCoordinates.Add({uv, 0});
}

void ObjWriter::EndGroup(std::string_view heading, std::string& text) {
  text += heading;
  for (std::string* lines : {&vertices.lines, &textureCoordinates.lines, &normals.lines, &faceLines})
    text += std::exchange(*lines, {});
}

void ObjWriter::AppendNumber(std::string& text, float value) {
  if (!std::isfinite(value)) value = 0;
  // As "d.dddddde+xx". With an exponent of 0 those seven digits are the number of millionths.
  char scientific[16] = {};
  std::to_chars(scientific, std::end(scientific) - 1, std::abs(value), std::chars_format::scientific, decimals);
  int64_t millionths = (scientific[0] - '0') * 1'000'000 + std::atoi(scientific + 2);
  const int exponent = std::atoi(scientific + 3 + decimals);
  if (exponent < 0) {
    // 0.05 comes as 5000000 with exponent -2, and (5000000 + 50) / 100 is 50000, printed as
    // 0.050000. The cap of 9 keeps the power within 64 bits; the quotient is 0 by then.
    const auto divisor = static_cast<int64_t>(std::pow(10, std::min(-exponent, 9)));
    millionths = (millionths + divisor / 2) / divisor;
  }

  if (value < 0 && millionths > 0) text += '-';
  fmt::format_to(std::back_inserter(text), "{:07}", millionths);
  // 12.5 comes as 1250000 with exponent 1: one zero is added and the point goes before the last
  // six digits, which gives 12.500000.
  text.append(std::max(exponent, 0), '0');
  text.insert(text.size() - decimals, 1, '.');
}

// Equal keys must hash alike, and 0 equals -0 although their bits differ.
size_t ObjWriter::Hash::operator()(float3 key) const {
  // Adding zero makes the two zeros one.
  const auto bits = [](float value) { return std::bit_cast<int>(value + 0.f); };
  return IntVectorHash()(int3(bits(key.x), bits(key.y), bits(key.z)));
}

void ObjWriter::Table::Add(float3 value) {
  lines += keyword;
  for (int axis = 0; axis < dimensions; ++axis) AppendNumber(lines += ' ', value[axis]);
  lines += '\n';
  ++count;
}

int ObjWriter::Table::NumberOf(float3 key, float3 value) {
  // The number is stored before the line exists; Add then raises the count to that same number.
  const auto [entry, isNew] = numbers.try_emplace(key, count + 1);
  if (isNew) Add(value);
  return entry->second;
}

}  // namespace Isleforge
