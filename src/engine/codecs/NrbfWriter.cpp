/*
 * Builds an NRBF stream front to back: the constructor writes the header and library records,
 * later calls append theirs, and `Finish` ends the stream and moves the buffer out. `describedBy`
 * keeps the id under which each class was first written, so that later objects refer to it instead
 * of repeating the description. `lastId` starts at `libraryId`, so the first id it gives out is 3.
 */
#include "engine/codecs/NrbfWriter.h"

namespace Engine::Nrbf {

Writer::Writer(std::string_view libraryName) {
  constexpr int32_t noHeaders = -1, majorVersion = 1, minorVersion = 0;
  Write(Record::SerializedStreamHeader, rootId, noHeaders, majorVersion, minorVersion);
  Write(Record::BinaryLibrary, libraryId, libraryName);
}

void Writer::BeginObject(int32_t id, const Class& type) {
  const auto [first, isFirst] = describedBy.try_emplace(&type, id);
  // Classes are told apart by address, so an equal copy would be described again.
  if (!isFirst) return Write(Record::ClassWithId, id, first->second);

  Write(type.isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes, id, type.name);
  Write(static_cast<int32_t>(type.members.size()));
  // Names, kinds and details go out as three runs in member order, not member by member.
  for (const Member& member : type.members) Write(member.name);
  for (const Member& member : type.members) Write(member.type.kind);
  for (const Member& member : type.members) WriteTypeDetails(member.type);
  if (!type.isSystem) Write(libraryId);
}

void Writer::WriteTypeDetails(const Type& type) {
  if (type.primitive != Primitive::None) Write(type.primitive);
  if (!type.className.empty()) Write(type.className);
  if (type.kind == BinaryType::Class) Write(libraryId);
}

void Writer::BeginArray(int32_t id, const Class& element, size_t length) {
  constexpr uint8_t singleDimension = 0;
  constexpr int32_t rank = 1;
  Write(Record::BinaryArray, id, singleDimension, rank, static_cast<int32_t>(length));
  Write(BinaryType::Class, element.name, libraryId);
}

void Writer::WriteByteArray(int32_t id, ByteView data) {
  Write(Record::ArraySinglePrimitive, id, static_cast<int32_t>(data.size()), Primitive::Byte);
  WriteBytes(data);
}

int32_t Writer::WriteReference() {
  Write(Record::MemberReference, ++lastId);
  return lastId;
}

Bytes Writer::Finish() {
  Write(Record::MessageEnd);
  return std::move(bytes);
}

}  // namespace Engine::Nrbf
