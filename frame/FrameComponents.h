#pragma once

namespace Pim {

// Makes the frame's components known to templates (Startup, LaunchScene, the views).
void RegisterFrameComponents();

}  // namespace Pim
