/*
 * Keeps named reset functions in one mutex-guarded list, created on first use so that registration
 * can happen during static initialization.
 */
#include "engine/core/Services.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::function<void()>>> resets;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

void Services::Register(const std::string& name, std::function<void()> reset) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto found = std::find_if(state.resets.begin(), state.resets.end(),
                              [&](const auto& entry) { return entry.first == name; });
    // A replaced function keeps its first place in the order.
    if (found != state.resets.end()) found->second = std::move(reset);
    else state.resets.emplace_back(name, std::move(reset));
}

void Services::ResetAll() {
    std::vector<std::function<void()>> resets;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // The functions are copied under the lock and called after it is released, because a reset
        // that calls Register would otherwise deadlock.
        for (auto it = state.resets.rbegin(); it != state.resets.rend(); ++it) resets.push_back(it->second);
    }
    for (auto& reset : resets) reset();
}

}  // namespace engine
