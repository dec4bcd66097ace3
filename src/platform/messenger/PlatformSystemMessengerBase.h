#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace VantorStudios::VantorSDK {

/// Shows the platform's messages to the player, one at a time. A message is known by its text.
class ISystemMessenger {
 public:
  using Callback = std::function<void()>;

  virtual ~ISystemMessenger() = default;

  /// `duration` is in unscaled seconds. The overlay that is on screen is prolonged instead of shown again.
  virtual void ShowOverlay(const std::string& message, float duration) = 0;
  virtual void ShowConfirm(const std::string& message, const std::string& confirmButtonText, Callback callback) = 0;
  virtual void ShowPrompt(const std::string& message, const std::string& positiveButtonText,
                          const std::string& negativeButtonText, std::function<void(bool positive)> callback) = 0;
  /// Takes the message down if it is on screen. No callback runs.
  virtual void Discard(const std::string& message) = 0;
};

namespace Utils {

/// A messenger's queue and buttons. The derived class draws.
class PlatformSystemMessengerBase : public Engine::Component, public ISystemMessenger {
 public:
  void ShowOverlay(const std::string& message, float duration) override;
  void ShowConfirm(const std::string& message, const std::string& confirmButtonText, Callback callback) override;
  void ShowPrompt(const std::string& message, const std::string& positiveButtonText,
                  const std::string& negativeButtonText, std::function<void(bool positive)> callback) override;
  void Discard(const std::string& message) override;

  void OnPrimaryButtonClick() { Answer(&Message::btnPrimaryCallback); }
  void OnSecondaryButtonClick() { Answer(&Message::btnSecondaryCallback); }

  void OnLateFrame() override;

 protected:
  virtual void OnShowOverlay(const std::string& message) = 0;
  virtual void OnDiscardOverlay() = 0;
  virtual void OnShowConfirm(const std::string& message, const std::string& okButtonText, Callback ok) = 0;
  virtual void OnShowPrompt(const std::string& message, const std::string& yesButtonText,
                            const std::string& noButtonText, Callback yes, Callback no) = 0;
  virtual bool IsShowingMessage() const = 0;
  virtual bool IsReadyToShowMessage() const = 0;
  virtual void OnDiscardMessage(const std::string& message) = 0;

 private:
  enum class MessageType { Overlay, Confirm, Prompt };

  struct Message {
    MessageType type = MessageType::Overlay;
    float duration = 0;
    std::string message;
    std::string btnPrimaryText, btnSecondaryText;
    Callback btnPrimaryCallback, btnSecondaryCallback;
  };

  bool showsOverlay() const { return activeMessage && activeMessage->type == MessageType::Overlay; }
  void ShowNext();
  void Answer(Callback Message::*button);

  std::optional<Message> activeMessage;
  std::deque<Message> messages;
};

}  // namespace Utils
}  // namespace VantorStudios::VantorSDK
