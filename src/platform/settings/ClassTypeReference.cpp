#include "platform/settings/ClassTypeReference.h"

#include <map>

#include "engine/core/AtShutdown.h"
#include "engine/core/Log.h"

namespace VantorStudios::VantorSDK::Utils {
namespace {

std::map<std::string, ClassTypeReference::Factory> classes;

const Engine::AtShutdown resetStatics([] { classes.clear(); });

}  // namespace

void ClassTypeReference::Register(std::string name, Factory factory) { classes[std::move(name)] = std::move(factory); }

ClassTypeReference::ClassTypeReference(std::string className) : name(std::move(className)) {
  if (const auto found = classes.find(name); found != classes.end()) {
    factory = found->second;
  } else if (!name.empty()) {
    Engine::Log::Warning("The class '{}' is named in the settings but does not exist", name);
  }
}

}  // namespace VantorStudios::VantorSDK::Utils
