#pragma once

#include <memory>
#include <utility>

namespace engine {

// An asynchronous load: done on a later frame than the one that asked, holding the asset
// (empty when the resource does not exist or was refused).
template <class T>
class LoadRequest {
public:
    bool IsDone() const { return done; }
    const T& Asset() const { return asset; }
    float Progress() const { return done ? 1.0f : 0.0f; }

    void Complete(T value) {
        asset = std::move(value);
        done = true;
    }

private:
    T asset{};
    bool done = false;
};

template <class T>
using LoadRequestPtr = std::shared_ptr<LoadRequest<T>>;

}  // namespace engine
