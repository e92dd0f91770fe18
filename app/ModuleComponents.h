#pragma once

namespace app {

// Makes every component of the module known to templates (once; later calls do nothing).
void RegisterModuleComponents();

}  // namespace app
