#include "app/ModuleComponents.h"

#include "frame/FrameComponents.h"

namespace app {

void RegisterModuleComponents() { Pim::RegisterFrameComponents(); }

}  // namespace app
