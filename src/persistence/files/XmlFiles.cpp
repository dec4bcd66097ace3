/*
 * Maps towns and settings to XML and back. Each Describe overload lists the fields of one record
 * and is run with either an XmlWriter or an XmlReader, whose call operators create or look up the
 * child element of each name. Their Write and Read overloads handle plain values and hand any
 * other type back to Describe, which is how nested records are walked. Encode and Decode wrap this
 * in a document with a named root.
 */
#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/codecs/Base64.h"
#include "persistence/files/SaveFiles.h"

namespace Isleforge {
namespace {

/// Several times what the largest town has. Each costs far more memory than it takes in the file.
constexpr ptrdiff_t maxMarkup = 2'000'000;

// The layout of each record, said once for the reader and the writer.

void Describe(auto& xml, SaveData::Cam& cam) { xml("x", cam.x)("y", cam.y)("z", cam.z); }
void Describe(auto& xml, SaveData::Sun& sun) { xml("h", sun.h)("r", sun.r); }
void Describe(auto& xml, SaveData::C& corner) { xml("x", corner.x)("y", corner.y)("count", corner.count); }
void Describe(auto& xml, SaveData::V& voxel) { xml("t", voxel.t)("h", voxel.h); }

// The order of the calls is the order of the elements in the file; the reader searches by name and
// does not depend on it. A list gets an element of its own with one child per item, so corners
// holds a row of C elements.
void Describe(auto& xml, SaveData& town) {
  xml("saveString", town.saveString)("lastWriteTime", town.lastWriteTime)("cam", town.cam)("sun", town.sun);
  xml("corners", "C", town.corners)("voxels", "V", town.voxels)("bigJpg", town.bigJpg);
}

void Describe(auto& xml, SettingsData::Axis& axis) {
  xml("rotationXInverted", axis.rotationXInverted)("rotationYInverted", axis.rotationYInverted);
}
void Describe(auto& xml, SettingsData::Screenshot& shot) { xml("path", shot.path)("x", shot.x)("y", shot.y); }
void Describe(auto& xml, SettingsData::ObjExport& objExport) { xml("path", objExport.path); }

void Describe(auto& xml, SettingsData& settings) {
  xml("version", settings.version)("lastSave", settings.lastSave)("currentColor", settings.currentColor);
  xml("audioVolume", settings.audioVolume)("antiAliasing", settings.antiAliasing)("axis", settings.axis);
  xml("vSync", settings.vSync)("fullscreen", settings.fullscreen)("language", settings.language);
  xml("screenshot", settings.screenshot)("objExport", settings.objExport);
}

/// Fills one element.
struct XmlWriter {
  template <class T>
  XmlWriter& operator()(const char* name, T& field) {
    if (IsPresent(field)) XmlWriter{element.append_child(name)}.Write(field);
    return *this;
  }

  template <class T>
  XmlWriter& operator()(const char* name, const char* itemName, std::vector<T>& list) {
    XmlWriter items{element.append_child(name)};
    for (T& item : list) items(itemName, item);
    return *this;
  }

  // Decides whether a field gets an element at all. The two overloads below win over this one for
  // their types, so empty bytes and an unset optional leave no trace in the file.
  static bool IsPresent(const auto&) { return true; }
  static bool IsPresent(const Bytes& data) { return !data.empty(); }
  static bool IsPresent(const std::optional<std::string>& text) { return text.has_value(); }

  void Write(std::string& text) {
    // An empty string still has its element, just without text. That keeps an optional that holds
    // an empty string apart from one that is unset.
    if (!text.empty()) element.text() = text.c_str();
  }
  void Write(std::optional<std::string>& text) { Write(*text); }
  void Write(Bytes& data) { element.text() = EncodeBase64(data).c_str(); }
  // A bool is also integral; this exact match is chosen over the template below, as is the one in
  // the reader.
  void Write(bool& value) { element.text() = value; }
  void Write(std::integral auto& value) { element.text() = static_cast<long long>(value); }
  void Write(auto& record) { Describe(*this, record); }

  pugi::xml_node element;
};

/// Reads one element. A field that it lacks keeps its value.
struct XmlReader {
  template <class T>
  XmlReader& operator()(const char* name, T& field) {
    if (const pugi::xml_node child = element.child(name)) XmlReader{child}.Read(field);
    return *this;
  }

  template <class T>
  XmlReader& operator()(const char* name, const char* itemName, std::vector<T>& list) {
    // Items are appended in file order and children of other names are passed over. Without the
    // list's element there is nothing to loop over, and the list stays as it was.
    for (const pugi::xml_node item : element.child(name).children(itemName)) XmlReader{item}.Read(list.emplace_back());
    return *this;
  }

  void Read(std::string& text) { text = element.text().get(); }
  // Called only when the element exists, so even an empty element sets the optional.
  void Read(std::optional<std::string>& text) { Read(text.emplace()); }
  void Read(Bytes& data) { data = DecodeBase64(element.text().get()); }
  void Read(auto& record) { Describe(*this, record); }

  void Read(bool& value) {
    const std::string_view word = Word();
    value = word == "true" || word == "1";
    if (!value && word != "false" && word != "0") Refuse();
  }

  void Read(std::integral auto& value) {
    const std::string_view word = Word();
    const std::from_chars_result parsed = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be one number that fits the field: 12a stops early, 256 is out of range
    // for a byte, and an empty word has no digits. Each is refused.
    if (parsed.ec != std::errc() || parsed.ptr != word.data() + word.size()) Refuse();
  }

  std::string_view Word() const {
    std::string_view text = element.text().get();
    // For blank text the search gives npos, and npos + 1 is 0, so the result is empty. Otherwise
    // the end is cut here and the start below. The view points into the document.
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    return text.substr(std::min(text.size(), text.find_first_not_of(" \t\r\n")));
  }

  [[noreturn]] void Refuse() const {
    throw FormatError(std::string("The element ") + element.name() + " is malformed");
  }

  pugi::xml_node element;
};

// Takes the record by value because Describe needs fields it can change, as it also serves the
// reader.
template <class Record>
Bytes Encode(const char* rootName, Record record) {
  pugi::xml_document document;
  XmlWriter root{document.append_child(rootName)};
  // The reader looks at child elements only, so these attributes have no effect on loading.
  root.element.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  root.element.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.Write(record);
  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  std::string text = out.str();
  text.pop_back();  // The last line has no end.
  return ToBytes(text);
}

template <class Record>
Record Decode(std::string_view rootName, ByteView file) {
  // Counted before parsing, while the file is still just bytes. Every tag has a '<' and every
  // attribute a '=', so this bounds both; an element with a closing tag counts twice.
  if (std::ranges::count_if(file, [](uint8_t letter) { return letter == '<' || letter == '='; }) > maxMarkup) {
    throw FormatError("Too many elements");
  }
  pugi::xml_document document;
  // The extra flag keeps text made only of whitespace when it is all that an element holds, so a
  // string of blanks survives being saved and loaded.
  const auto parsed =
      document.load_buffer(file.data(), file.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) throw FormatError(parsed.description());
  // The string_view on the right makes this compare the letters and not two pointers.
  if (document.document_element().name() != rootName) throw FormatError("The root is not " + std::string(rootName));
  Record record;
  XmlReader{document.document_element()}.Read(record);
  return record;
}

}  // namespace

Bytes EncodeXmlTown(const SaveData& town) { return Encode("SaveData", town); }

SaveData DecodeXmlTown(ByteView file) {
  // Well-formed XML can still hold corners and voxels that do not match, so the sum is checked
  // here as for the binary form.
  SaveData town = Decode<SaveData>("SaveData", file);
  CheckCounts(town);
  return town;
}

Bytes EncodeSettings(const SettingsData& settings) { return Encode("SettingsData", settings); }

// Fields that the file lacks keep the defaults of SettingsData, so a file with fewer settings
// still loads.
SettingsData DecodeSettings(ByteView file) { return Decode<SettingsData>("SettingsData", file); }

}  // namespace Isleforge
