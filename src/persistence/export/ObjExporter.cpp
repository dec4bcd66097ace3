/*
 * Asks for a target, has `Do` build the model text and writes it with a material file and the
 * colour atlas. A chosen path goes through `Action`, which remembers its folder before
 * `WriteFiles` runs; without a dialog `Export` calls `WriteFiles` directly and the remembered
 * folder stays as it is. `onExported` is raised only after all three writes.
 */
#include "persistence/export/ObjExporter.h"

#include "engine/codecs/Image.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "modules/look/TexturePngMaster.h"
#include "persistence/SaveSystem.h"
#include "ui/UiMaster.h"

namespace Isleforge {
namespace {

namespace fs = std::filesystem;

// The model names the material file and that file names the image, both relative to their own
// folder, so the three must stay together. Exports into one folder share these two names.
constexpr const char* materialFileName = "Town.mtl";
constexpr const char* colorFileName = "TownColor.png";

std::string DefaultFolder() { return UiMaster::DefaultPath("ObjExports"); }

}  // namespace

void ObjExporter::Export() {
  const FileDialog dialog{
      .title = "Export Quayscene as .OBJ", .folder = StartFolder(), .defaultName = DefaultName() + ".obj"};
  const auto answer = [this](std::optional<fs::path> path) {
    if (!path || path->empty()) return;
    // The dialog has asked about overwriting only for the name as it was typed.
    const fs::path completed = path->string() + ".obj";
    // If "Harbor" was typed and "Harbor.obj" exists, the model goes to "Harbor", so a file that
    // the dialog didn't ask about isn't replaced.
    Action(path->has_extension() || runtime().files.FileExists(completed) ? *path : completed);
  };
  Host& host = runtime().host;
  if (!host.ShowDialog(dialog, answer)) WriteFiles(host.persistentDataFolder / dialog.defaultName);
}

fs::path ObjExporter::StartFolder() const {
  const std::string& remembered = master->saveSystem->settingsData.objExport.path;
  if (!remembered.empty() && runtime().files.FolderExists(remembered)) return remembered;
  const std::string folder = DefaultFolder();
  if (!folder.empty()) Runtime::Guard([&] { runtime().files.CreateFolder(folder); });
  return folder;
}

std::string ObjExporter::DefaultName() const {
  const MetaSave* current = master->saveSystem->currentMetaSave;
  if (!current || current->state == MetaSave::State::NotYetSaved) return "Town";
  return fs::path(current->fileName).stem();
}

void ObjExporter::Action(const fs::path& objPath) {
  if (objPath.empty()) return;
  RememberFolder(objPath.parent_path());
  WriteFiles(objPath);
}

void ObjExporter::RememberFolder(const std::string& folder) {
  SaveSystem& saveSystem = *master->saveSystem;
  // The default folder is stored as empty, not as a path. Comparing with the old value spares an
  // unchanged choice from marking the settings dirty.
  const std::string stored = folder == DefaultFolder() ? "" : folder;
  if (std::exchange(saveSystem.settingsData.objExport.path, stored) != stored) saveSystem.SetSettingsDirty();
}

void ObjExporter::WriteFiles(const fs::path& objPath) {
  Do(materialFileName);
  // Moves the large text out instead of copying it. The member is then cleared, because the
  // content of a moved-from string is unspecified.
  const std::string model = std::move(outputString += '\n');
  outputString.clear();
  mtlString = fmt::format("newmtl Town\nmap_Kd ./{}\n", colorFileName);
  const Image colors = runtime().Service<Renderer>().ReadImage(master->texturePngMaster->bakedTex.get());
  try {
    FileSystem& files = runtime().files;
    files.Write(objPath, {reinterpret_cast<const uint8_t*>(model.data()), model.size()});
    files.Write(objPath.parent_path() / materialFileName, ToBytes(mtlString + '\n'));
    files.Write(objPath.parent_path() / colorFileName, EncodePng(colors));
  } catch (const FileError& failure) {
    return Log::Error("Could not export the town: {}", failure.what());
  }
  onExported(objPath);
}

}  // namespace Isleforge
