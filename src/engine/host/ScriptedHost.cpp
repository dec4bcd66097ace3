/*
 * Each poll brings the pushed events into the frame's input first and runs a waiting dialog's
 * answer second, so an answer comes later than the call that showed the dialog.
 */
#include "engine/host/ScriptedHost.h"

#include <utility>

namespace Engine {

void ScriptedHost::Resize(int2 size, float dpi) {
  display.SetSize(size);
  display.dpi = dpi;
}

void ScriptedHost::Poll() {
  queue.Advance(input);
  // Emptied before the call, so that the answer may itself show another dialog.
  if (openDialog) std::exchange(openDialog, nullptr)();
}

bool ScriptedHost::ShowDialog(const FileDialog& dialog, DialogAnswer answer) {
  if (!answerDialog) return false;
  openDialog = [answer = std::move(answer), path = answerDialog(dialog)] { answer(path); };
  return true;
}

}  // namespace Engine
