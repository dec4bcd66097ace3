#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// The terms of MS-NRBF, the published binary format for object graphs.
namespace Engine::Nrbf {

enum class Record : uint8_t {
  SerializedStreamHeader,
  ClassWithId,
  SystemClassWithMembers,
  ClassWithMembers,
  SystemClassWithMembersAndTypes,
  ClassWithMembersAndTypes,
  BinaryObjectString,
  BinaryArray,
  MemberPrimitiveTyped,
  MemberReference,
  ObjectNull,
  MessageEnd,
  BinaryLibrary,
  ObjectNullMultiple256,
  ObjectNullMultiple,
  ArraySinglePrimitive,
  ArraySingleObject,
  ArraySingleString,
};

// clang-format off
enum class BinaryType : uint8_t {
  Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray, PrimitiveArray,
};

enum class Primitive : uint8_t {
  None, Boolean, Byte, Char, Decimal = 5, Double, Int16, Int32, Int64, SByte, Single, TimeSpan, DateTime, UInt16,
  UInt32, UInt64,
};
// clang-format on

struct Type {
  BinaryType kind = BinaryType::Object;
  Primitive primitive = Primitive::None;  ///< Of a primitive, or of an array of them.
  std::string_view className;             ///< Of a class.
};

struct Member {
  std::string_view name;
  Type type;
};

struct Class {
  std::string_view name;
  std::vector<Member> members;
  bool isSystem = false;
};

}  // namespace Engine::Nrbf
