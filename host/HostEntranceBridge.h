#pragma once

#include "frame/entrance/EntranceBridge.h"

namespace Pim {

// Startup's view of the host: the entrance comes from NativePlatform.GetEntrance() and the word
// that it has opened goes to NativePlatform.OnEnterFinish(). Setting the entrance sets the one the
// off-device bridge reports (on the device the host alone decides it).
class HostEntranceBridge : public EntranceBridge {
public:
    std::string GetEntrance() override;
    bool OnEnterFinish(bool isFirstIn) override;
    void SetEnterName(const std::string& name) override;
};

}  // namespace Pim
