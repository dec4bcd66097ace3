/*
 * Names statuses and hands out queued answers.
 */
#include "platform/services/GameServicesClient.h"

#include <array>
#include <utility>

namespace VantorStudios::VantorSDK {

std::string_view NameOf(ServiceStatus status) {
  constexpr std::array names = {"Success", "Canceled", "DeveloperError", "NotSignedIn", "NetworkError"};
  return names.at(static_cast<size_t>(status));
}

void GameServicesClient::Update() {
  // The queue is emptied first, so an answer may queue another, which waits for the next `Update`.
  for (const auto& answer : std::exchange(answers, {})) answer();
}

}  // namespace VantorStudios::VantorSDK
