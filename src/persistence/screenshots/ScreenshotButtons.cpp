/*
 * Carries the picture size between the input fields, the saved settings and the frame on screen,
 * and turns a button press into a PNG of what the frame encloses. `OnStart` must have stored
 * `master` before `OnSetup` binds the states, and `ShowSettings` fills the fields once the
 * settings are loaded. After that an edited field is parsed, clamped, written to the settings and
 * passed to the frame. A picture is drawn at `width` by `height`, so these two have to agree with
 * what the fields show.
 */
#include "persistence/screenshots/ScreenshotButtons.h"

#include <charconv>

#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "input/InputModeManager.h"
#include "input/OrbitalCamera.h"
#include "persistence/SaveSystem.h"
#include "persistence/screenshots/ScreenshotCamera.h"
#include "persistence/screenshots/ScreenshotFrame.h"
#include "platform/services/DateText.h"
#include "ui/menus/SideMenu.h"
#include "ui/widgets/NavigableButton.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr Color errorColor{1, 0, 0, 1};

std::string DefaultFolder() { return UiMaster::DefaultPath("Screenshots"); }

std::string MakeDefaultFolder(FileSystem& files) {
  const std::string folder = DefaultFolder();
  if (!folder.empty()) Runtime::Guard([&] { files.CreateFolder(folder); });
  return folder;
}

// Takes 64 bits so that a huge number is clamped before it is narrowed to `int`: 5000000000 gives
// 4096, and 5 gives 16.
int ClampSize(int64_t size) {
  return std::clamp<int64_t>(size, ScreenshotButtons::minSize, ScreenshotButtons::maxSize);
}

/// A field that holds no number goes back to `lastSize`.
int ReadSize(InputField& field, int lastSize, UpdateState& error) {
  const std::string& text = field.text();
  int64_t typed = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), typed);
  // The whole text has to be used up, so "12px" is no number, and neither is an empty field. A
  // number too large for 64 bits fails as well and brings back `lastSize` instead of the maximum.
  const bool isNumber = parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
  const int size = isNumber ? ClampSize(typed) : lastSize;
  // A clamped number counts as an error too: "9000" becomes 4096 and lights the field, while "800"
  // stays and does not.
  if (!isNumber || size != typed) error.SetCurrent(1);
  field.SetText(std::to_string(size));
  return size;
}

}  // namespace

void ScreenshotButtons::Button_ScreenshotPNG() {
  sideDimState.SetCurrent(1);
  // The time is written with hyphens because Windows allows no colon in a file name.
  const std::string date = VantorStudios::VantorSDK::DateText(Time::LocalTicks(), "%Y-%m-%d %H-%M-%S");
  const std::filesystem::path path = PictureFolder() / ("Quaysmith " + date + ".png");

  ScreenshotCamera& camera = *master->worldMaster->screenshotCamera;
  const OrbitalCamera& view = *master->orbitalCamera;
  const Image image =
      camera.Capture(frame->center, {width, height}, runtime().host.display.size, *view.cam, *view.skyBoxCam);
  // An empty image from `Capture` makes the save return false, so listeners hear only of files
  // that were written.
  if (camera.SaveImageToPath(image, path)) onSaved(path);
}

// Writing makes the folder, so one that does not exist yet serves as well.
std::filesystem::path ScreenshotButtons::PictureFolder() const {
  const std::filesystem::path& folder = runtime().host.persistentDataFolder;
  return folder.empty() ? std::filesystem::path(MakeDefaultFolder(runtime().files)) : folder;
}

void ScreenshotButtons::Button_InputUpdated() {
  // The old `width` goes in as the fallback before the result replaces it, so text that is no
  // number keeps the last good size. Both fields are read again whichever of them was edited.
  settings().screenshot.x = width = ReadSize(*widthInput, width, errorWidth);
  settings().screenshot.y = height = ReadSize(*heightInput, height, errorHeight);
  master->worldMaster->saveSystem->SetSettingsDirty();
  frame->SetSize(width, height);
}

void ScreenshotButtons::Button_PathUpdated() {
  if (!FolderExists(pathInput->text())) {
    errorPath.SetCurrent(1);
    // This replaces the field's text, so the call below receives the default folder and stores it
    // as an empty path.
    ResetPath();
  }
  StoreFolder(pathInput->text());
}

void ScreenshotButtons::Button_SetPath() {
  const std::string& chosen = settings().screenshot.path;
  const FileDialog dialog{.kind = FileDialog::Kind::PickFolder,
                          .title = "Screenshot folder location",
                          .folder = FolderExists(chosen) ? chosen : DefaultFolder()};
  // The callback holds `this`, so the component must still exist when the dialog answers.
  runtime().host.ShowDialog(dialog, [this](const std::optional<std::filesystem::path>& folder) {
    OnFolderBrowsingComplete(folder.has_value(), folder.value_or(""));
  });
}

std::string ScreenshotButtons::ResetPath() {
  pathInput->SetText(DefaultFolder());
  return DefaultFolder();
}

void ScreenshotButtons::OnFolderBrowsingComplete(bool selected, const std::string& singleFolder) {
  // A cancelled dialog leaves both the setting and the field as they were.
  if (!selected || singleFolder.empty()) return;
  StoreFolder(singleFolder);
  ShowSettings();
}

void ScreenshotButtons::StoreFolder(const std::string& folder) {
  // The default folder, like one that does not exist, is stored as an empty string. `ShowSettings`
  // finds no folder under that and puts the current default in the field.
  const std::string stored = folder != DefaultFolder() && FolderExists(folder) ? folder : "";
  // The exchange yields the previous path, so choosing the same folder again does not mark the
  // settings as changed.
  if (std::exchange(settings().screenshot.path, stored) != stored) master->worldMaster->saveSystem->SetSettingsDirty();
}

bool ScreenshotButtons::FolderExists(const std::string& folder) const {
  return !folder.empty() && runtime().files.FolderExists(folder);
}

// Gives the save system's own object, not a copy. Whoever writes through it must also call
// `SetSettingsDirty`.
SettingsData& ScreenshotButtons::settings() const { return master->worldMaster->saveSystem->settingsData; }

void ScreenshotButtons::OnSetup(UiMaster&) {
  // Read once, before any error can tint the label, and used as the resting colour of all three
  // fields.
  const Color normal = widthInput->label->color();
  const auto bindError = [normal](UpdateState& error, InputField& field) {
    error.Subscribe([normal, &field](float amount) { field.label->SetColor(Lerp(normal, errorColor, amount)); });
  };
  bindError(errorWidth, *widthInput);
  bindError(errorHeight, *heightInput);
  bindError(errorPath, *pathInput);
  BindOverlay();
  master->onSettingsLoaded.Add([this] { ShowSettings(); });
  for (UpdateState* state : {&frameState, &sideDimState, &errorWidth, &errorHeight, &errorPath})
    UiMaster::AddState(*state);
}

void ScreenshotButtons::BindOverlay() {
  frameState.Subscribe(*cornersCanvasGroup);
  sideDimState.Subscribe(*frameCanvasGroup).Subscribe(*frameCanvasGroup1);

  UpdateState& selected = object().GetInChildren<NavigableButton>(Inactive::Include)->selectedState;
  UpdateState& open = master->sideMenu->openState;
  InputModeManager& mode = *master->inputModeManager;
  // Works from the targets of all the states and ignores the value passed in, so it does not
  // matter which one changed. With the menu open, touch or mouse shows the corners at once, while
  // a gamepad needs the button selected and then gets the shade as well.
  const auto refresh = [&, this](float) {
    frameState.SetTargetBool(open.targetBool() && (mode.touchAndMouseState.targetBool() || selected.targetBool()));
    sideDimState.SetTargetBool(open.targetBool() && mode.gamepadState.targetBool() && selected.targetBool());
  };
  for (UpdateState* state : {&selected, &open, &mode.touchAndMouseState}) state->SubscribeToTarget(refresh);
}

void ScreenshotButtons::ShowSettings() {
  const SettingsData::Screenshot& stored = settings().screenshot;
  const std::string defaultFolder = MakeDefaultFolder(runtime().files);
  // Stored sizes may be out of range, so a stored 0 shows as 16. The clamped value is not written
  // back here.
  width = ClampSize(stored.x);
  height = ClampSize(stored.y);
  pathInput->SetText(FolderExists(stored.path) ? stored.path : defaultFolder);
  widthInput->SetText(std::to_string(width));
  heightInput->SetText(std::to_string(height));
  frame->SetSize(width, height);
}

}  // namespace Isleforge::Ui
