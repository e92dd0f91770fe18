/*
 * Keeps the current host bridge in one shared pointer that is never null, so Current dereferences
 * it unchecked.
 */
#include "frame/entrance/EntranceBridge.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace Pim {
namespace {

std::shared_ptr<EntranceBridge>& Installed() {
    static std::shared_ptr<EntranceBridge> bridge = [] {
        // When run, this callback puts a fresh local bridge in place, dropping any name set
        // before.
        engine::Services::Register("EntranceBridge",
                                   [] { Installed() = std::make_shared<LocalEntranceBridge>(); });
        return std::make_shared<LocalEntranceBridge>();
    }();
    return bridge;
}

}  // namespace

EntranceBridge& EntranceBridge::Current() { return *Installed(); }

// The old bridge may be freed here, so don't keep a reference from Current across it.
void EntranceBridge::Install(std::shared_ptr<EntranceBridge> bridge) {
    Installed() = bridge ? std::move(bridge) : std::make_shared<LocalEntranceBridge>();
}

bool LocalEntranceBridge::OnEnterFinish(bool isFirstIn) {
    engine::Log::Info(std::string("onEnterFinish(") + (isFirstIn ? "true" : "false") + ")");
    return true;
}

}  // namespace Pim
