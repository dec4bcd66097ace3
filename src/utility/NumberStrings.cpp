/*
 * Caches decimal strings by number; the references handed out survive later insertions, because an
 * unordered_map never moves its elements.
 */
#include "utility/NumberStrings.h"

#include <unordered_map>

#include "engine/core/AtShutdown.h"

namespace Brenn::Utils {
namespace {

std::unordered_map<int, std::string> dict;
const Engine::AtShutdown resetStatics([] { dict.clear(); });

}  // namespace

const std::string& NumberStrings::Get(int number) {
  std::string& text = dict[number];
  if (text.empty()) text = std::to_string(number);
  return text;
}

}  // namespace Brenn::Utils
