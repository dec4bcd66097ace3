/*
 * Passes a town between the game and the system clipboard as text. Copying keeps the text in
 * `lastSaveString`, shows its start and then hands all of it to the host. Loading stops early
 * while buttons are locked or when the clipboard is empty, and shows a sample of the text if
 * `LoadString` gives false. The scene step destroys the object on platforms without clipboard
 * saves.
 */
#include "persistence/TextSaveButtons.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "ui/widgets/SimpleMessage.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr float copiedSeconds = 1, refusedSeconds = 2;

/// The first twenty characters, on one line.
std::string Shortened(std::string_view text) {
  // Counts characters, not bytes: UTF-8 continuation bytes cost no room while the line is under 80
  // bytes, which is twenty characters of four. Exactly twenty characters come back whole; a
  // twenty-first brings the dots.
  int room = 20;
  std::string line;
  for (const unsigned char byte : text) {
    const bool continuesCharacter = (byte & 0xC0) == 0x80 && !line.empty() && line.size() < 80;
    if (!continuesCharacter && room-- == 0) return line + "...";
    line += byte < ' ' ? ' ' : static_cast<char>(byte);
  }
  return line;
}

}  // namespace

void TextSaveButtons::Button_CopyToClipboard() {
  lastSaveString = master->worldMaster->GetSaveString();
  copyMessage->ShowMessage(Shortened(lastSaveString), copiedSeconds);
  runtime().host.SetClipboardText(lastSaveString);
}

void TextSaveButtons::Button_LoadFromClipboard(BaseButton&) {
  if (!master->lockedButtons.empty()) return Log::Info("Buttons locked");
  const std::string text = runtime().host.ClipboardText();
  if (text.empty()) return loadMessage->ShowTerm("Menu/Clipboard/NotAString", refusedSeconds);
  if (master->LoadString(text)) return;

  const std::string sample = Shortened(text);
  Log::Info("{}", sample);
  loadMessage->SetParam("STRING", fmt::format("\"{}\"", sample));
  loadMessage->ShowTerm("Menu/Clipboard/DoesNotWork", refusedSeconds);
}

void TextSaveButtons::OnScenePostProcess(bool, TargetPlatform platform) {
  if (!Overlaps(platform, TargetPlatform::ClipboardSaves)) object().Destroy();
}

}  // namespace Isleforge::Ui
