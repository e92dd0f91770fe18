#pragma once

namespace Pim {

// Makes the frame's components known to templates (Startup, LaunchScene, the views, the text components).
void RegisterFrameComponents();

}  // namespace Pim
