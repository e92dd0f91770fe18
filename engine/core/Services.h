#pragma once

#include <functional>
#include <string>

namespace engine {

// The one reset point of the process-wide services: each service registers how to return
// to its fresh state, and a test fixture calls ResetAll so that every test starts anew.
class Services {
public:
    // Registers a reset function under a name; a second registration under the same name replaces it.
    static void Register(const std::string& name, std::function<void()> reset);
    // Runs every registered reset, the most recently registered first.
    static void ResetAll();
};

}  // namespace engine
