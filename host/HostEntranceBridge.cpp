/*
 * Forwards entrance calls to the current NativePlatform, asked for anew each time, while a set
 * name goes to PlatformEditor's static enterName.
 */
#include "host/HostEntranceBridge.h"

#include "host/NativePlatform.h"
#include "host/PlatformEditor.h"

namespace Pim {

std::string HostEntranceBridge::GetEntrance() { return NativePlatform::Instance().GetEntrance(); }

bool HostEntranceBridge::OnEnterFinish(bool isFirstIn) {
    return NativePlatform::Instance().OnEnterFinish(isFirstIn);
}

void HostEntranceBridge::SetEnterName(const std::string& name) { PlatformEditor::enterName = name; }

}  // namespace Pim
