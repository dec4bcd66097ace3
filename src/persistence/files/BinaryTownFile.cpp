/*
 * Converts a town to and from a binary object graph. The class descriptions at the top serve both
 * directions: the encoder writes values in their member order, the decoder looks members up by
 * name. The camera and the sun are written in place, while the two lists, their arrays and the
 * picture are first referred to by id and written after the root. Decoding ends with CheckCounts,
 * which ties the corners to the voxels.
 */
#include <fmt/core.h>

#include <array>
#include <utility>

#include "engine/codecs/NrbfDocument.h"
#include "engine/codecs/NrbfWriter.h"
#include "persistence/files/SaveFiles.h"

namespace Isleforge {
namespace {

using namespace Nrbf;
using Value = Document::Value;

// Globals of one file are built from top to bottom, so this must stand above the lists that use
// it, and the element classes above the lists and the town.
const std::string libraryName = "Quaysmith, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

constexpr Type byteType{BinaryType::Primitive, Primitive::Byte};
constexpr Type int32Type{BinaryType::Primitive, Primitive::Int32};

const Class camClass{"Isleforge.SaveData+Cam", {{"x", byteType}, {"y", byteType}, {"z", byteType}}};
const Class sunClass{"Isleforge.SaveData+Sun", {{"h", byteType}, {"r", byteType}}};
const Class cornerClass{"Isleforge.SaveData+C", {{"x", int32Type}, {"y", int32Type}, {"count", int32Type}}};
const Class voxelClass{"Isleforge.SaveData+V", {{"t", byteType}, {"h", byteType}}};

/// A list is an object that points to an array and says how much of it is in use.
struct ListClass {
  explicit ListClass(const Class& element)
      : name("System.Collections.Generic.List`1[[" + std::string(element.name) + ", " + libraryName + "]]"),
        arrayName(std::string(element.name) + "[]") {}

  // Members are initialised in the order of their declaration, and the type below reads both
  // names, so they have to come first.
  const std::string name, arrayName;
  const Class type{
      name,
      {{"_items", {.kind = BinaryType::Class, .className = arrayName}}, {"_size", int32Type}, {"_version", int32Type}},
      true};
};

const ListClass cornerList(cornerClass), voxelList(voxelClass);

const Class townClass{"Isleforge.SaveData",
                      {{"saveString", {BinaryType::String}},
                       {"lastWriteTime", {BinaryType::Primitive, Primitive::Int64}},
                       {"cam", {.kind = BinaryType::Class, .className = camClass.name}},
                       {"sun", {.kind = BinaryType::Class, .className = sunClass.name}},
                       {"corners", {.kind = BinaryType::SystemClass, .className = cornerList.name}},
                       {"voxels", {.kind = BinaryType::SystemClass, .className = voxelList.name}},
                       {"bigJpg", {BinaryType::PrimitiveArray, Primitive::Byte}}}};

// The values are passed on as they are given, so they must follow the member order of the type: x,
// y, count for a corner.
template <class... Fields>
void WriteStruct(Writer& out, const Class& type, Fields... fields) {
  out.BeginValue(type);
  out.Write(fields...);
}

/// Gives the id of the list's array.
int32_t WriteList(Writer& out, int32_t id, const ListClass& list, size_t size) {
  constexpr int32_t changeCounter = 0;
  out.BeginObject(id, list.type);
  const int32_t arrayId = out.WriteReference();
  // These fill _size and _version. The size is narrowed because _size is declared as an Int32.
  out.Write(static_cast<int32_t>(size), changeCounter);
  return arrayId;
}

template <class T>
T ReadNumber(const Document& in, Value object, std::string_view member) {
  const Value value = in.Get(object, member);
  // The comparison is by mathematical value, so 256 or -1 for a byte is refused instead of being
  // wrapped into range.
  if (value.kind != Value::Kind::Integer || !std::in_range<T>(value.number)) {
    throw FormatError("The member " + std::string(member) + " does not hold a fitting number");
  }
  return static_cast<T>(value.number);
}

// The array may be longer than the list: with 8 slots and a size of 5, the first 5 are returned.
// Reading the size as unsigned refuses a negative one. The span refers to the document's values,
// so the document has to outlive it.
std::span<const Value> ReadList(const Document& in, Value list) {
  const std::span<const Value> slots = in.Items(in.Get(list, "_items"));
  const auto size = ReadNumber<uint32_t>(in, list, "_size");
  if (size > slots.size()) throw FormatError("A list is longer than its array");
  return slots.first(size);
}

}  // namespace

Bytes EncodeBinaryTown(const SaveData& town) {
  Writer out(libraryName);
  out.BeginObject(Writer::rootId, townClass);
  out.WriteString(town.saveString);
  out.Write(town.lastWriteTime);
  WriteStruct(out, camClass, town.cam.x, town.cam.y, town.cam.z);
  WriteStruct(out, sunClass, town.sun.h, town.sun.r);
  const int32_t cornerListId = out.WriteReference();
  const int32_t voxelListId = out.WriteReference();
  // An id of 0 marks a town without a picture: the member is then written as null and no byte
  // array follows.
  const int32_t thumbnailId = town.bigJpg.empty() ? 0 : out.WriteReference();
  if (!thumbnailId) out.WriteNull();

  // From here on the objects are written in the order in which their ids were handed out: both
  // lists, the picture, then the two arrays whose ids the lists have just reserved.
  const int32_t cornerArrayId = WriteList(out, cornerListId, cornerList, town.corners.size());
  const int32_t voxelArrayId = WriteList(out, voxelListId, voxelList, town.voxels.size());
  if (thumbnailId) out.WriteByteArray(thumbnailId, town.bigJpg);

  out.BeginArray(cornerArrayId, cornerClass, town.corners.size());
  for (const SaveData::C& corner : town.corners) WriteStruct(out, cornerClass, corner.x, corner.y, corner.count);
  out.BeginArray(voxelArrayId, voxelClass, town.voxels.size());
  for (const SaveData::V& voxel : town.voxels) WriteStruct(out, voxelClass, voxel.t, voxel.h);
  return out.Finish();
}

SaveData DecodeBinaryTown(ByteView file) {
  // These are the same descriptions that the encoder writes with, so a change to a member affects
  // both directions.
  const std::array known{&townClass,  &camClass,        &sunClass,      &cornerClass,
                         &voxelClass, &cornerList.type, &voxelList.type};
  const Document in(file, known);
  const auto field = [&](std::string_view name) { return in.Get(in.root(), name); };
  const auto byte = [&](Value object, std::string_view name) { return ReadNumber<uint8_t>(in, object, name); };
  const auto int32 = [&](Value object, std::string_view name) { return ReadNumber<int32_t>(in, object, name); };
  if (in.ClassName(in.root()) != townClass.name) throw FormatError("Not a town");

  SaveData town;
  town.saveString = in.Text(field("saveString"));
  // Where the time, the camera or the sun is null, the town keeps the value that SaveData starts
  // with.
  if (!field("lastWriteTime").isNull()) town.lastWriteTime = ReadNumber<int64_t>(in, in.root(), "lastWriteTime");
  if (const Value cam = field("cam"); !cam.isNull()) town.cam = {byte(cam, "x"), byte(cam, "y"), byte(cam, "z")};
  if (const Value sun = field("sun"); !sun.isNull()) town.sun = {byte(sun, "h"), byte(sun, "r")};
  for (const Value corner : ReadList(in, field("corners"))) {
    town.corners.push_back({int32(corner, "x"), int32(corner, "y"), int32(corner, "count")});
  }
  for (const Value voxel : ReadList(in, field("voxels"))) town.voxels.push_back({byte(voxel, "t"), byte(voxel, "h")});
  const ByteView thumbnail = in.ByteArray(field("bigJpg"));
  // The bytes are copied, so the town can outlive the document and the file.
  town.bigJpg.assign(thumbnail.begin(), thumbnail.end());
  CheckCounts(town);
  return town;
}

std::string ToString(const SaveData::C& corner) {
  return fmt::format("x = {}, y = {}, count = {}", corner.x, corner.y, corner.count);
}

// Each corner claims its count of entries from the one flat voxel list, so counts of 2 and 3 need
// exactly 5 voxels. Negative counts are refused one by one, because 3 and -1 would otherwise pass
// for 2. The sum has 64 bits so that large counts cannot overflow it.
void CheckCounts(const SaveData& town) {
  int64_t total = 0;
  for (const SaveData::C& corner : town.corners) {
    if (corner.count < 0) throw FormatError("A corner has a negative count: " + ToString(corner));
    total += corner.count;
  }
  if (std::cmp_not_equal(total, town.voxels.size())) throw FormatError("The corners' counts do not add up");
}

}  // namespace Isleforge
