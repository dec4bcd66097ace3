/*
 * Keeps a table from class names to factories and looks a name up once, when a reference is built.
 * A class must therefore be registered before any reference that names it.
 */
#include "platform/settings/ClassTypeReference.h"

#include <map>

#include "engine/core/AtShutdown.h"
#include "engine/core/Log.h"

namespace VantorStudios::VantorSDK::Utils {
namespace {

std::map<std::string, ClassTypeReference::Factory> classes;

const Engine::AtShutdown resetStatics([] { classes.clear(); });

}  // namespace

// Registering a name again replaces its factory for later references.
void ClassTypeReference::Register(std::string name, Factory factory) { classes[std::move(name)] = std::move(factory); }

ClassTypeReference::ClassTypeReference(std::string className) : _classRef(std::move(className)) {
  if (const auto found = classes.find(_classRef); found != classes.end()) {
    // A copy, so the reference still works after the table is cleared.
    _type = found->second;
  } else if (!_classRef.empty()) {
    Engine::Log::Warning("The class '{}' is named in the settings but does not exist", _classRef);
  }
}

}  // namespace VantorStudios::VantorSDK::Utils
