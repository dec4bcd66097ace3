#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Tells packaging tools in which builds its object belongs. The running game does not read it.
class DeleteFromBuild : public Engine::Component {
 public:
  std::vector<std::string> mustHaveCompileDefines{"DEVELOPMENT_BUILD"};
  std::vector<std::string> mustNotHaveCompileDefines;
};
