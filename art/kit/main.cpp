// Makes the module library. See docs/art.md.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "art/kit/KitBuilder.h"
#include "art/kit/plan/CornerKeys.h"
#include "engine/host/Assets.h"
#include "modules/kit/ModuleLibraryFile.h"

namespace {

using namespace Isleforge;

/// Reads the file back as the game will, which checks every index, and looks every key up in it.
void Verify(const std::vector<uint8_t>& bytes) {
  ModuleLibrary library;
  ModuleLibraryFile::Read(bytes, library);
  for (const ByteQube& key : Kit::LegalCornerKeys()) {
    // KitBuilder fills cornerLookups but not cornerDict, so this tests the library as read, not as
    // built.
    const auto entry = library.cornerDict.find(key);
    // The list is empty if every plan of the key had weight 0.
    if (entry == library.cornerDict.end() || library.cornerLookups[entry->second].orientedModules.empty()) {
      throw std::logic_error("no module fits " + key.ToString());
    }
  }
}

/// The kit names its two swatches by their place in the palette.
void VerifySwatches(const std::filesystem::path& paletteFile) {
  // at() throws if a field or a swatch is absent, so an incomplete palette also ends the run.
  const nlohmann::json swatches = nlohmann::json::parse(ReadWholeFile(paletteFile)).at("swatches");
  if (swatches.at(Atlas::ironSwatch).at("name") != "iron" || swatches.at(Atlas::lampSwatch).at("name") != "lamp") {
    throw std::logic_error("the palette's iron and lamp swatches are not where Atlas.h has them");
  }
}

void MakeLibrary(const std::filesystem::path& path) {
  ModuleLibrary library;
  Kit::KitBuilder(library).Build();
  const std::vector<uint8_t> bytes = ModuleLibraryFile::Write(library);
  // Comes before the file is opened, because opening truncates it: a library that fails leaves the
  // old file as it was.
  Verify(bytes);

  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // A failed open or write leaves the stream in a failed state, which shows up here at the latest.
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
  // The key count includes the turned keys, as each has its own lookup.
  fmt::print("{} keys, {} modules, {} decorations, {} meshes, {} KB\n", library.cornerLookups.size(),
             library.modules.size(), library.decorModules.size(), library.moduleMeshes.size(), bytes.size() / 1024);
}

}  // namespace

// The try block spans the whole function, so any standard exception from the steps below becomes a
// message and exit code 1.
int main(int argc, char** argv) try {
  if (argc != 3) throw std::invalid_argument("usage: art-kit OUT_DIR WRITTEN_DIR");
  VerifySwatches(std::filesystem::path(argv[2]) / "palette.json");
  MakeLibrary(std::filesystem::path(argv[1]) / ModuleLibraryFile::assetName);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "art-kit: {}\n", error.what());
  return 1;
}
