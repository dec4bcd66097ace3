/*
 * Numbers uniform names and keeps their values in a list that is searched by number.
 */
#include "engine/render/PropertyBlock.h"

#include <map>

#include "engine/core/AtShutdown.h"

namespace Engine {
namespace {

const AtShutdown forgetGlobals([] { ShaderGlobals().Clear(); });

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  // Local, so that it exists as soon as a `PropertyId` at namespace scope in another file is
  // built. Numbers run from 0 in order of first use and are not given back.
  static std::map<std::string, int, std::less<>> numbers;
  auto found = numbers.find(name);
  if (found == numbers.end()) found = numbers.emplace(name, static_cast<int>(numbers.size())).first;
  number = found->second;
}

// The pointer holds until a new entry is added or the block is cleared, as either can invalidate
// it.
const PropertyValue* PropertyBlock::Find(PropertyId id) const {
  const auto found = std::ranges::find(entries, id, &Entry::id);
  return found == entries.end() ? nullptr : &found->value;
}

void PropertyBlock::Set(PropertyId id, const PropertyValue& value) {
  const auto found = std::ranges::find(entries, id, &Entry::id);
  if (found == entries.end()) {
    entries.push_back({id, value});
  } else {
    found->value = value;
  }
}

PropertyBlock& ShaderGlobals() {
  static PropertyBlock globals;
  return globals;
}

}  // namespace Engine
