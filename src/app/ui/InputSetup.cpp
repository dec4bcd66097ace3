#include "app/ui/UiSetup.h"

namespace Isleforge {

void AddInput(UiScene&) {}

}  // namespace Isleforge
