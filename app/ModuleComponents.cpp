#include "app/ModuleComponents.h"

#include "app/ShowcaseView.h"

#include <mutex>

namespace app {

void RegisterModuleComponents() {
    static std::once_flag once;
    std::call_once(once, [] { ShowcaseView::Register(); });
}

}  // namespace app
