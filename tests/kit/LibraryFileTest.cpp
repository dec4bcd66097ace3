/*
 * Writes a tiny module library to bytes, reads it back, and checks what the reader reports once
 * the library or the bytes are damaged. SmallFile makes the bytes and can let a callback spoil the
 * library first; ProblemWith turns a read into a message. The unspoilt library has to keep the
 * rules that the damage cases break one at a time.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/host/Assets.h"
#include "modules/kit/ModuleLibraryFile.h"

namespace Isleforge {
namespace {

/// One of everything.
void FillSmallLibrary(ModuleLibrary& library) {
  library.sideLookups.resize(1);
  library.propNames = {"window"};
  // With a single vertex, 0 is the one valid index, so the triangle repeats it and an index of 1
  // is already out of range.
  library.moduleMeshes = {
      {.verts{{1, 2, 3}}, .normals{{}}, .tangents{{}}, .concavity{{}}, .uvs{{}}, .outlineUvs{{}}, .tris{0, 0, 0}}};
  library.decorModules.resize(1);
  // The pairs have to ascend; the "out of order" case swaps these two.
  library.decorOverlaps = {1, 2};
  library.modules.resize(2);
  library.modules[1].orientedModuleMeshes = {{0, 3}};
  library.modules[1].decorModules = {{0, 0}};
  library.modules[1].propPlacements = {{.corner = 6}};
  library.cornerLookups = {{ByteQube(18), {{1, 2}}}};
}

// The damage goes in before writing, so Write has to let it through: an exception here would come
// before ProblemWith can catch it.
std::vector<uint8_t> SmallFile(const std::function<void(ModuleLibrary&)>& change = nullptr) {
  ModuleLibrary library;
  FillSmallLibrary(library);
  if (change) change(library);
  return ModuleLibraryFile::Write(library);
}

// Empty if the bytes can be read. Only AssetError becomes text; another exception escapes and
// fails the test.
std::string ProblemWith(std::span<const uint8_t> bytes) {
  try {
    ModuleLibrary library;
    ModuleLibraryFile::Read(bytes, library);
    return "";
  } catch (const AssetError& error) {
    return error.what();
  }
}

TEST(LibraryFile, ReadsBackWhatWasWritten) {
  ModuleLibrary library;
  ModuleLibraryFile::Read(SmallFile(), library);
  EXPECT_EQ(library.moduleMeshes[0].verts[0].raw(), int3(1, 2, 3));
  EXPECT_EQ(library.modules[1].propPlacements[0].corner, 6);
  // Nothing above fills cornerDict, so this entry, from the key to lookup 0, has to come from
  // reading.
  EXPECT_EQ(library.cornerDict.at(ByteQube(18)), 0);
  EXPECT_EQ(ModuleLibraryFile::Write(library), SmallFile());
}

TEST(LibraryFile, SaysWhatIsWrongWithADamagedLibrary) {
  using Library = ModuleLibrary;
  const std::pair<const char*, void (*)(Library&)> cases[] = {
      {"module 0", [](Library& it) { it.modules.clear(); }},
      {"missing side profile", [](Library& it) { it.decorModules[0].profileIndexes[7] = 1; }},
      {"missing mesh", [](Library& it) { it.modules[1].orientedModuleMeshes[0].moduleIndex = 1; }},
      {"missing decoration", [](Library& it) { it.decorModules.clear(); }},
      {"missing prop", [](Library& it) { it.propNames.clear(); }},
      {"missing corner", [](Library& it) { it.modules[1].propPlacements[0].corner = 8; }},
      {"missing module", [](Library& it) { it.cornerLookups[0].orientedModules[0].moduleIndex = 2; }},
      {"missing vertex", [](Library& it) { it.moduleMeshes[0].tris[2] = 1; }},
      {"differ in length", [](Library& it) { it.moduleMeshes[0].uvs.clear(); }},
      {"unknown material", [](Library& it) { it.moduleMeshes[0].materialId = MaterialId{9}; }},
      {"out of order",
       [](Library& it) {
         it.decorOverlaps = {2, 1};
       }},
      {"two lookups", [](Library& it) { it.cornerLookups.push_back(it.cornerLookups[0]); }}};
  for (const auto& [problem, damage] : cases) {
    EXPECT_THAT(ProblemWith(SmallFile(damage)),
                testing::AllOf(testing::HasSubstr("modules.kit"), testing::HasSubstr(problem)));
  }
}

// Each shorter prefix has to be refused. A changed byte may still give a readable library, so
// there it is enough that nothing but an AssetError is thrown.
TEST(LibraryFile, RefusesACutFileAndSurvivesAnyChangedByte) {
  const std::vector<uint8_t> whole = SmallFile();
  for (size_t i = 0; i < whole.size(); i++) {
    EXPECT_NE(ProblemWith({whole.data(), i}), "") << i;
    std::vector<uint8_t> changed = whole;
    changed[i] = 0xFF;
    EXPECT_NO_THROW(ProblemWith(changed)) << i;
  }
}

}  // namespace
}  // namespace Isleforge
