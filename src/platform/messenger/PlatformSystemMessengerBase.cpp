/*
 * Holds messages in a queue and keeps at most one of them active, leaving the drawing to the
 * derived class's hooks. The Show methods append to the queue, and `OnLateFrame` moves the front
 * message into `activeMessage` once that is empty and the derived class is ready. Expiry, an
 * answer or a discard empties it again.
 */
#include "platform/messenger/PlatformSystemMessengerBase.h"

#include "engine/core/Time.h"

namespace VantorStudios::VantorSDK::Utils {

void PlatformSystemMessengerBase::ShowOverlay(const std::string& message, float duration) {
  // Only the active overlay is compared, not queued ones. Its time is replaced, not added to: with
  // 0.5 left, a call with 3 leaves 3.
  if (showsOverlay() && activeMessage->message == message) {
    activeMessage->duration = duration;
  } else {
    messages.push_back({MessageType::Overlay, duration, message});
  }
}

void PlatformSystemMessengerBase::ShowConfirm(const std::string& message, const std::string& confirmButtonText,
                                              Callback callback) {
  messages.push_back({MessageType::Confirm, 0, message, confirmButtonText, "", std::move(callback)});
}

void PlatformSystemMessengerBase::ShowPrompt(const std::string& message, const std::string& positiveButtonText,
                                             const std::string& negativeButtonText,
                                             std::function<void(bool)> callback) {
  // The inner lambda copies the callback, since the parameter is gone when a button is clicked.
  // Without a callback both buttons stay empty, and `Answer` just closes the message.
  const auto button = [&](bool positive) { return callback ? [=] { callback(positive); } : Callback(); };
  messages.push_back(
      {MessageType::Prompt, 0, message, positiveButtonText, negativeButtonText, button(true), button(false)});
}

void PlatformSystemMessengerBase::Discard(const std::string& message) {
  if (!activeMessage || activeMessage->message != message) return;
  // Copied before the reset, which would destroy the argument if it lived inside the active
  // message.
  const std::string text = message;
  activeMessage.reset();
  OnDiscardMessage(text);
}

void PlatformSystemMessengerBase::OnLateFrame() {
  // Removal comes one frame after the time runs out: 0.02 at 0.016 a frame goes to 0.004, then
  // -0.012, and the third frame takes the overlay down. That same frame may show the next message.
  if (showsOverlay() && activeMessage->duration > 0) {
    activeMessage->duration -= Engine::Time::unscaledDeltaTime();
  } else if (showsOverlay()) {
    OnDiscardOverlay();
    activeMessage.reset();
  }
  if (!activeMessage && !messages.empty() && IsReadyToShowMessage()) ShowNext();
}

void PlatformSystemMessengerBase::ShowNext() {
  // A copy, since a hook may answer at once.
  const Message next = activeMessage.emplace(std::move(messages.front()));
  messages.pop_front();
  const auto primary = [this] { OnPrimaryButtonClick(); };
  const auto secondary = [this] { OnSecondaryButtonClick(); };
  switch (next.type) {
    case MessageType::Overlay: return OnShowOverlay(next.message);
    case MessageType::Confirm: return OnShowConfirm(next.message, next.btnPrimaryText, primary);
    case MessageType::Prompt:
      return OnShowPrompt(next.message, next.btnPrimaryText, next.btnSecondaryText, primary, secondary);
  }
}

void PlatformSystemMessengerBase::Answer(Callback Message::*button) {
  if (!activeMessage) return;
  // A copy, so the callback may discard its own message while it runs.
  if (const Callback callback = (*activeMessage).*button) callback();
  activeMessage.reset();
}

}  // namespace VantorStudios::VantorSDK::Utils
