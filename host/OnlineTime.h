#pragma once

#include <functional>

namespace Pim {

// The module's online seconds, as the interstitial pacing counts them. The day-rollover monitor
// installs its own count; until it does, a stand-in counts the whole unscaled seconds since the
// module started.
class OnlineTime {
public:
    static float Seconds();
    // Installs the count every later call reads; an empty function returns to the stand-in.
    static void Install(std::function<float()> seconds);
};

}  // namespace Pim
