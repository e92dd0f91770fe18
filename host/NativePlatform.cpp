#include "host/NativePlatform.h"

#include "engine/core/Services.h"
#include "host/PlatformEditor.h"

#ifdef __ANDROID__
#include "host/PlatformAndroid.h"
#endif

namespace Pim {
namespace {

std::unique_ptr<NativePlatform>& Installed() {
    static std::unique_ptr<NativePlatform> platform;
    static const bool registered = [] {
        engine::Services::Register("NativePlatform", [] { platform.reset(); });
        return true;
    }();
    (void)registered;
    return platform;
}

}  // namespace

AdCallback WhileAlive(const engine::Object& owner, AdCallback callback) {
    return [owner = engine::Ref<const engine::Object>(&owner), callback = std::move(callback)] {
        if (owner && !owner.Ended() && callback) callback();
    };
}

NativePlatform& NativePlatform::Instance() {
    auto& platform = Installed();
#ifdef __ANDROID__
    if (!platform) platform = std::make_unique<PlatformAndroid>();
#else
    if (!platform) platform = std::make_unique<PlatformEditor>();
#endif
    return *platform;
}

void NativePlatform::Install(std::unique_ptr<NativePlatform> platform) { Installed() = std::move(platform); }

}  // namespace Pim
