#pragma once

#include "app/Options.h"

#include <filesystem>
#include <string>

namespace pim_bench {

// The module booted as the runner boots it, headless at the design resolution on the virtual
// clock, seeded with 1 on a fixed day, over an asset root; the log stays quiet. It ends with the
// object, leaving a fresh module behind.
class BootedModule {
public:
    BootedModule(const std::filesystem::path& assets, const app::Options& options);
    ~BootedModule();
    BootedModule(const BootedModule&) = delete;
    BootedModule& operator=(const BootedModule&) = delete;

    // Runs frames until the view of that name has opened (for longest game seconds at most), then
    // settle seconds more; false when it did not open.
    bool WaitForView(const std::string& name, double longest, double settle) const;

    static constexpr double FRAME = 1.0 / 60.0;

private:
    static void Reset();
    bool booted = false;
};

}  // namespace pim_bench
