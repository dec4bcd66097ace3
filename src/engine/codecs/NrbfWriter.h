#pragma once

#include <map>

#include "engine/codecs/ByteStream.h"
#include "engine/codecs/Nrbf.h"

namespace Engine::Nrbf {

/// Writes the records of a stream whose classes come from one library. After a class or array record come its values,
/// in order; a primitive is simply written with `Write`.
class Writer : public ByteWriter {
 public:
  static constexpr int32_t rootId = 1;

  explicit Writer(std::string_view libraryName);

  /// The class must last as long as the writer.
  void BeginObject(int32_t id, const Class& type);
  /// A structure that is written in place.
  void BeginValue(const Class& type) { BeginObject(-++lastId, type); }
  void BeginArray(int32_t id, const Class& element, size_t length);
  void WriteByteArray(int32_t id, ByteView data);
  void WriteString(std::string_view text) { Write(Record::BinaryObjectString, ++lastId, text); }
  void WriteNull() { Write(Record::ObjectNull); }
  /// Refers to an object that is still to be written, and gives its id.
  int32_t WriteReference();
  Bytes Finish();

 private:
  static constexpr int32_t libraryId = 2;

  void WriteTypeDetails(const Type& type);

  int32_t lastId = libraryId;
  std::map<const Class*, int32_t> describedBy;
};

}  // namespace Engine::Nrbf
