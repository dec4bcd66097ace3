#pragma once

#include <deque>
#include <unordered_map>

#include "engine/codecs/Bytes.h"
#include "engine/codecs/Nrbf.h"

namespace Engine::Nrbf {

/// A decoded stream. It only describes objects and never makes any; it points into the data, which must outlive it.
/// Nesting and size are bounded, and whatever is not as expected throws `FormatError`.
class Document {
 public:
  struct Value {
    enum class Kind : uint8_t { Null, Integer, OtherPrimitive, Reference };

    bool isNull() const { return kind == Kind::Null; }

    Kind kind = Kind::Null;
    int64_t number = 0;  ///< The integer, or the object's id.
  };

  /// A stream may leave out the types of members. Only the `knownClasses` can be read from such a one.
  Document(ByteView data, std::span<const Class* const> knownClasses);

  Value root() const { return rootValue; }
  std::string_view ClassName(Value object) const { return Find(object, Shape::Instance).type->name; }
  /// Null if the object's class has no such member.
  Value Get(Value object, std::string_view member) const;

  // Null reads as empty.
  std::span<const Value> Items(Value array) const;
  std::string_view Text(Value string) const;
  ByteView ByteArray(Value array) const;

 private:
  class Parser;

  enum class Shape : uint8_t { Instance, Array, String, Bytes };

  struct Object {
    Shape shape = Shape::Instance;
    const Class* type = nullptr;
    size_t first = 0, count = 0;  ///< In `values`.
    ByteView data;
  };

  const Object& Find(Value reference, Shape shape) const;

  Value rootValue;
  std::deque<Class> classes;
  std::unordered_map<int64_t, Object> objects;
  std::vector<Value> values;
};

}  // namespace Engine::Nrbf
