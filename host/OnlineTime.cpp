#include "host/OnlineTime.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Pim {
namespace {

std::function<float()>& Source() {
    static std::function<float()> source;
    static const bool registered = [] {
        engine::Services::Register("OnlineTime", [] { source = nullptr; });
        return true;
    }();
    (void)registered;
    return source;
}

}  // namespace

float OnlineTime::Seconds() {
    if (const auto& source = Source()) return source();
    return static_cast<float>(std::floor(engine::Time::UnscaledTime()));
}

void OnlineTime::Install(std::function<float()> seconds) { Source() = std::move(seconds); }

}  // namespace Pim
