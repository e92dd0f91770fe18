#pragma once

#include <functional>
#include <memory>

namespace Pim {

// Counts a stored number of seconds down by one each second (on the fixed, unscaled clock) until it
// reaches 0, calling `stepped` after each step so the owner can save the new value. One countdown at
// a time: Start again replaces the running one. It ends with this object: a step still queued sees
// the life token gone and does nothing. The destructor leaves the timer table alone, since a model
// living for the process may go after the table at exit.
class StoredCountdown {
public:
    StoredCountdown() = default;
    ~StoredCountdown() = default;
    StoredCountdown(const StoredCountdown&) = delete;
    StoredCountdown& operator=(const StoredCountdown&) = delete;

    // Counts `seconds` down from its value now; nothing runs while it is 0 or less. `seconds` must
    // outlive this object (it is a member of the same owner).
    void Start(int& seconds, std::function<void()> stepped);
    void Stop();

private:
    int timer = 0;
    // Tells a step already queued whether this countdown still exists.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace Pim
