#pragma once

#include "platform/messenger/PlatformSystemMessengerBase.h"

/// The game's messenger. The game shows no platform messages, so it is never ready.
class VantorSystemMessenger : public VantorStudios::VantorSDK::Utils::PlatformSystemMessengerBase {
  void OnShowOverlay(const std::string&) override {}
  void OnDiscardOverlay() override {}
  void OnShowConfirm(const std::string&, const std::string&, Callback) override {}
  void OnShowPrompt(const std::string&, const std::string&, const std::string&, Callback, Callback) override {}
  bool IsShowingMessage() const override { return false; }
  bool IsReadyToShowMessage() const override { return false; }
  void OnDiscardMessage(const std::string&) override {}
};
