/*
 * Boils each face of a planned cell down to a number. `ReadFace` packs what shows there into bits,
 * with one reader for the four sides and another for the two level faces. `ProfileTable` numbers
 * the shapes, then the whole profiles made of six faces' ids, in the order they turn up. Colours
 * are read too but take no part in the ids.
 */
#include "art/kit/plan/Faces.h"

#include <stdexcept>

namespace Isleforge::Kit {
namespace {

constexpr uint32_t allFilled = 0xF;
constexpr uint32_t levelFaceBit = 1u << 31;

/// Takes the four corners' key values in order round the face.
FaceReading ReadCorners(const std::array<uint8_t, 4>& values) {
  // `GetCornerKey` takes a whole cube, so the face's four values stand in it twice; only the first
  // four results are read.
  const ByteQube key = ModuleMath::GetCornerKey(
      {values[0], values[1], values[2], values[3], values[0], values[1], values[2], values[3]});
  FaceReading reading;
  for (int i = 0; i < 4; i++) {
    reading.shape |= (key[i] != ModuleMath::emptyByte) << i;
    reading.colors |= key[i] << 8 * i;
  }
  return reading;
}

// Fills ten bits: three for the top, two each for underside and edge, three for the stage.
// `ReadSide` can therefore put one column at bit 4 and the other at bit 16 without overlap.
uint32_t ChoicesOf(const Column& column, int toward) {
  return static_cast<uint32_t>(column.top) | static_cast<uint32_t>(column.underside) << 3 |
         static_cast<uint32_t>(column.edges[toward]) << 5 | static_cast<uint32_t>(column.stage) << 7;
}

FaceReading ReadSide(const CellPlan& plan, int from, int to) {
  const Column &a = plan.columns[from], &b = plan.columns[to];
  FaceReading reading = ReadCorners({a.lowerColor, b.lowerColor, b.upperColor, a.upperColor});
  reading.shape |= ChoicesOf(a, to) << 4 | ChoicesOf(b, from) << 16;
  return reading;
}

Stage StageOf(const Column& column, Layer layer) {
  if (layer == Layer::Upper) return column.hasUpper() ? column.stage : Stage::None;
  if (column.lower != Fill::House) return Stage::None;
  // The stage belongs to the highest block, so a house under a `Belfry` block shows `BelfryFoot`.
  return column.hasUpper() ? StageBelow(column.stage) : column.stage;
}

FaceReading ReadLevel(const CellPlan& plan, const ByteQube& source, Layer layer) {
  std::array<uint8_t, 4> values;
  // A landing shows only on the face between its two cells: the upper face at sea level, the lower
  // face in the cell above.
  uint32_t choices = (layer == Layer::Upper) == plan.seaLevel ? static_cast<uint32_t>(plan.landing) : 0;
  for (int i = 0; i < 4; i++) {
    const Column& column = plan.columns[source[i]];
    values[i] = layer == Layer::Lower ? column.lowerColor : column.upperColor;
    choices |= (column.post && !Side::Holds(column, layer)) << (2 + i);
    choices |= static_cast<uint32_t>(StageOf(column, layer)) << (6 + 4 * i);
  }
  FaceReading reading = ReadCorners(values);
  reading.shape |= choices << 4;
  // Bit 31 keeps level shapes apart from side shapes, except for plain open and plain filled
  // faces, which share the two fixed ids.
  if (reading.shape != 0 && reading.shape != allFilled) reading.shape |= levelFaceBit;
  return reading;
}

}  // namespace

FaceReading ReadFace(const CellPlan& plan, int orientation, int face, bool reversed) {
  const ByteQube& source = ModuleMath::orientations[orientation].cornerTransform0;
  if (face >= 4) return ReadLevel(plan, source, face == 4 ? Layer::Lower : Layer::Upper);
  const int first = source[face], second = source[(face + 1) % 4];
  return reversed ? ReadSide(plan, second, first) : ReadSide(plan, first, second);
}

ProfileTable::ProfileTable() : ids{{0, SideProfile::openId}, {allFilled, SideProfile::closedId}} { IndexOf({}); }

SideProfile ProfileTable::ProfileOf(const CellPlan& plan, int orientation) {
  SideProfile profile;
  for (int face = 0; face < 6; face++) {
    const uint16_t own = IdOf(ReadFace(plan, orientation, face));
    profile.Set(face, own, face < 4 ? IdOf(ReadFace(plan, orientation, face, true)) : own);
  }
  return profile;
}

uint16_t ProfileTable::IndexOf(const SideProfile& profile) {
  const auto [entry, isNew] = indexes.try_emplace(profile, profiles.size());
  if (isNew) profiles.push_back(profile);
  // Throws at 65,535 profiles, so the highest index handed out is 65,533.
  if (profiles.size() >= UINT16_MAX) throw std::length_error("too many side profiles");
  return entry->second;
}

uint16_t ProfileTable::OpenWaterId() {
  using ModuleMath::emptyByte, ModuleMath::waterByte;
  return IdOf(ReadCorners({waterByte, waterByte, emptyByte, emptyByte}));
}

uint16_t ProfileTable::IdOf(FaceReading reading) { return ids.try_emplace(reading.shape, ids.size()).first->second; }

}  // namespace Isleforge::Kit
