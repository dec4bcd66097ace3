/*
 * Reads a binary object stream in one pass into objects that are found by id, and answers queries
 * on them. The members or items of an object are a run in one shared list of values, given by its
 * start and count. An object within another is stored as a reference to its id and looked up only
 * when asked for, so a reference may come before its object. Texts, names and byte arrays point
 * into the data, which must outlive the document. Input that breaks the format or a limit throws.
 */
#include "engine/codecs/NrbfDocument.h"

#include <algorithm>

#include "engine/codecs/ByteStream.h"

namespace Engine::Nrbf {
namespace {

// These limits bound what a stream can make the parser build; the depth also bounds its recursion
// on the stack.
constexpr int maxDepth = 16;
constexpr size_t maxClasses = 256;
constexpr size_t maxMembers = 256;
constexpr size_t maxObjects = 1 << 19;
constexpr size_t maxValues = 1 << 21;

void Require(bool holds, const char* problem) {
  if (!holds) throw FormatError(problem);
}

}  // namespace

// Fills the document by recursion: ReadValue enters an object under its id, ReadObject picks the
// layout by record, and ReadValues reads the members or items, calling ReadValue again for those
// that are not primitives.
class Document::Parser {
 public:
  Parser(Document& document, ByteView data, std::span<const Class* const> knownClasses)
      : document(document), in(data), knownClasses(knownClasses) {}

  void ReadStream() {
    Require(in.Read<Record>() == Record::SerializedStreamHeader, "Not a binary object stream");
    // The root object has not been read yet, so just its id is kept.
    document.rootValue = Reference(in.Read<int32_t>());
    in.Read<int32_t>();
    const auto majorVersion = in.Read<int32_t>(), minorVersion = in.Read<int32_t>();
    Require(majorVersion == 1 && minorVersion == 0, "Unknown version of the binary object format");
    // The returned values are dropped, as reading one has already stored its object in the
    // document.
    for (Record record; (record = NextRecord()) != Record::MessageEnd;) ReadValue(record);
  }

 private:
  static Value Reference(int32_t id) { return {Value::Kind::Reference, id}; }

  /// Libraries may be declared before any record, and are of no interest.
  Record NextRecord() {
    // Several libraries may come in a row, so this goes on until another record turns up.
    for (;;) {
      const auto record = in.Read<Record>();
      if (record != Record::BinaryLibrary) return record;
      in.Read<int32_t>();
      in.ReadText();
    }
  }

  Value ReadValue(Record record) {
    if (record == Record::ObjectNull) return {};
    if (record == Record::MemberPrimitiveTyped) return ReadPrimitive(in.Read<Primitive>());
    // For a reference this is the id of its target; other records that get this far open with the
    // id of their own object.
    const auto id = in.Read<int32_t>();
    if (record == Record::MemberReference) return Reference(id);

    Require(document.objects.size() < maxObjects, "Too many objects");
    // The map must keep references to its elements valid as it grows: this object is still being
    // filled while those nested in it are added.
    const auto [entry, isNew] = document.objects.try_emplace(id);
    Require(isNew, "Two objects share an id");
    Require(++depth <= maxDepth, "Objects are nested too deeply");
    ReadObject(record, entry->second);
    --depth;
    return Reference(id);
  }

  void ReadObject(Record record, Object& object) {
    switch (record) {
      case Record::ClassWithId:
        // The record names an earlier object and takes over its class, so the description is not
        // repeated in the stream.
        return ReadInstance(object, document.Find(Reference(in.Read<int32_t>()), Shape::Instance).type);
      case Record::SystemClassWithMembers: return ReadInstance(object, ReadClass(true, false));
      case Record::ClassWithMembers: return ReadInstance(object, ReadClass(false, false));
      case Record::SystemClassWithMembersAndTypes: return ReadInstance(object, ReadClass(true, true));
      case Record::ClassWithMembersAndTypes: return ReadInstance(object, ReadClass(false, true));
      case Record::BinaryObjectString: {
        const std::string_view text = in.ReadText();
        object = {.shape = Shape::String, .data = {reinterpret_cast<const uint8_t*>(text.data()), text.size()}};
        return;
      }
      case Record::BinaryArray: return ReadBinaryArray(object);
      case Record::ArraySinglePrimitive: {
        // The length precedes the element type in the stream. It is read in its own statement
        // because the order in which arguments are evaluated is not fixed.
        const size_t length = in.ReadCount();
        return ReadArray(object, length, ReadType(BinaryType::Primitive));
      }
      case Record::ArraySingleObject:
      case Record::ArraySingleString: return ReadArray(object, in.ReadCount(), {});
      default: throw FormatError("Unknown record");
    }
  }

  const Class* ReadClass(bool isSystem, bool hasTypes) {
    Require(document.classes.size() < maxClasses, "Too many classes");
    // Objects keep pointers to their class, so the list must leave its elements in place as it
    // grows.
    Class& type = document.classes.emplace_back(Class{.name = in.ReadText(), .isSystem = isSystem});
    const size_t memberCount = in.ReadCount();
    Require(memberCount <= maxMembers, "Too many members");
    type.members.resize(memberCount);
    for (Member& member : type.members) member.name = in.ReadText();
    if (hasTypes) {
      // The kinds of all members come first and the details of each follow, hence two passes; the
      // second one also checks the kind.
      for (Member& member : type.members) member.type.kind = in.Read<BinaryType>();
      for (Member& member : type.members) member.type = ReadType(member.type.kind);
    } else {
      // The stream leaves the types out here, so they have to come from the classes that the
      // caller knows.
      for (Member& member : type.members) member.type = KnownType(type.name, member.name);
    }
    // A class that is not a system class ends with the id of its library.
    if (!isSystem) in.Read<int32_t>();
    return &type;
  }

  Type ReadType(BinaryType kind) {
    Require(kind <= BinaryType::PrimitiveArray, "Unknown kind of type");
    Type type{kind};
    if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) type.primitive = in.Read<Primitive>();
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.className = in.ReadText();
    if (kind == BinaryType::Class) in.Read<int32_t>();
    return type;
  }

  Type KnownType(std::string_view className, std::string_view memberName) const {
    // The name of a generic class goes on to name a library, which may be any.
    const auto plain = [](std::string_view name) { return name.substr(0, name.find(',')); };
    for (const Class* known : knownClasses) {
      const auto member = std::ranges::find(known->members, memberName, &Member::name);
      if (plain(known->name) == plain(className) && member != known->members.end()) return member->type;
    }
    throw FormatError("A member's type is not known");
  }

  void ReadInstance(Object& object, const Class* type) {
    // A record can name its own id as the source of its class; that object is already entered but
    // has no type yet.
    Require(type, "An object is its own description");
    object.type = type;
    ReadValues(object, type->members.size(), [type](size_t i) { return type->members[i].type; });
  }

  void ReadBinaryArray(Object& object) {
    // From this kind on, an array states a lower bound for each dimension. The one bound is
    // skipped, so items count from 0 whatever it says.
    constexpr uint8_t firstKindWithBounds = 3;
    const auto arrayKind = in.Read<uint8_t>();
    Require(in.Read<int32_t>() == 1, "An array has more than one dimension");
    const size_t length = in.ReadCount();
    if (arrayKind >= firstKindWithBounds) in.Read<int32_t>();
    ReadArray(object, length, ReadType(in.Read<BinaryType>()));
  }

  void ReadArray(Object& object, size_t length, const Type& element) {
    // Bytes stay a view of the data instead of taking up one value each, so they are fetched with
    // ByteArray and not with Items.
    if (element.kind == BinaryType::Primitive && element.primitive == Primitive::Byte) {
      object = {.shape = Shape::Bytes, .data = in.ReadBytes(length)};
    } else {
      object.shape = Shape::Array;
      ReadValues(object, length, [&](size_t) { return element; });
    }
  }

  template <class TypeAt>
  void ReadValues(Object& object, size_t count, TypeAt typeAt) {
    // Subtracting from the limit avoids a sum that could overflow; this check itself keeps the
    // list from outgrowing the limit.
    Require(count <= maxValues - document.values.size(), "Too many values");
    object.first = document.values.size();
    object.count = count;
    // The whole run is set aside before its first value is read, so nested objects put theirs
    // behind it: if 3 members take places 0 to 2, a nested object starts at 3. Values are then
    // stored by index, because a nested resize can move the list.
    document.values.resize(object.first + count);
    for (size_t i = 0; i < count;) {
      const Type type = typeAt(i);
      // A primitive of declared type has no record byte of its own; the record named here just
      // keeps it out of the branch for nulls.
      const Record record = type.kind == BinaryType::Primitive ? Record::MemberPrimitiveTyped : NextRecord();
      if (record == Record::ObjectNullMultiple256 || record == Record::ObjectNullMultiple) {
        const size_t nulls = record == Record::ObjectNullMultiple ? in.Read<uint32_t>() : in.Read<uint8_t>();
        // Skipped places keep the default value, which is null. With 5 items and 1 read, a run of
        // up to 4 is allowed.
        Require(nulls <= count - i, "Too many nulls");
        i += nulls;
      } else {
        const Value value = type.kind == BinaryType::Primitive ? ReadPrimitive(type.primitive) : ReadValue(record);
        document.values[object.first + i++] = value;
      }
    }
  }

  Value ReadPrimitive(Primitive type) {
    const auto integer = [](int64_t number) { return Value{Value::Kind::Integer, number}; };
    switch (type) {
      case Primitive::Byte: return integer(in.Read<uint8_t>());
      case Primitive::SByte: return integer(in.Read<int8_t>());
      case Primitive::Int16: return integer(in.Read<int16_t>());
      case Primitive::UInt16: return integer(in.Read<uint16_t>());
      case Primitive::Int32: return integer(in.Read<int32_t>());
      case Primitive::UInt32: return integer(in.Read<uint32_t>());
      case Primitive::Int64: return integer(in.Read<int64_t>());
      case Primitive::Boolean: in.ReadBytes(1); break;
      // The leading ones of the first UTF-8 byte tell the length: 0xE2 has three, so 2 more bytes
      // follow, while ASCII has none and needs no more.
      case Primitive::Char: in.ReadBytes(std::max(0, std::countl_one(in.Read<uint8_t>()) - 1)); break;
      // A decimal is stored as text with a length in front.
      case Primitive::Decimal: in.ReadText(); break;
      case Primitive::Single: in.ReadBytes(4); break;
      case Primitive::Double:
      case Primitive::TimeSpan:
      case Primitive::DateTime:
      case Primitive::UInt64: in.ReadBytes(8); break;
      default: throw FormatError("Unknown primitive type");
    }
    // These values are passed over by size and not kept; their kind still tells them from null.
    return {Value::Kind::OtherPrimitive};
  }

  Document& document;
  ByteReader in;
  std::span<const Class* const> knownClasses;
  int depth = 0;
};

Document::Document(ByteView data, std::span<const Class* const> knownClasses) {
  Parser(*this, data, knownClasses).ReadStream();
}

const Document::Object& Document::Find(Value reference, Shape shape) const {
  // A value that is not a reference, null included, counts as missing, so the callers that accept
  // null test for it first.
  const auto found = reference.kind == Value::Kind::Reference ? objects.find(reference.number) : objects.end();
  Require(found != objects.end(), "An object is missing");
  Require(found->second.shape == shape, "An object is of the wrong kind");
  return found->second;
}

Document::Value Document::Get(Value object, std::string_view member) const {
  const Object& instance = Find(object, Shape::Instance);
  for (size_t i = 0; i < instance.count; ++i) {
    if (instance.type->members[i].name == member) return values[instance.first + i];
  }
  // An unknown member looks the same as one that is null.
  return {};
}

std::span<const Document::Value> Document::Items(Value array) const {
  if (array.isNull()) return {};
  const Object& object = Find(array, Shape::Array);
  // The span points into the document's list of values and is good only as long as that list.
  return std::span(values).subspan(object.first, object.count);
}

std::string_view Document::Text(Value string) const {
  return string.isNull() ? std::string_view() : AsText(Find(string, Shape::String).data);
}

ByteView Document::ByteArray(Value array) const { return array.isNull() ? ByteView() : Find(array, Shape::Bytes).data; }

}  // namespace Engine::Nrbf
