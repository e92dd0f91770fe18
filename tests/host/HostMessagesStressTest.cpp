/*
 * Posts host messages from several threads while the main loop runs frames, then checks that none
 * was lost, repeated, reordered or delivered on another thread. Each argument carries the poster's
 * number and its running count, which lets the receiving component sort messages by poster. Order
 * is checked within a poster, not between posters, since their posts interleave freely.
 */
#include "engine/core/Component.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneObject.h"
#include "host/HostMessages.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int POSTERS = 8;
constexpr int MESSAGES_PER_POSTER = 400;

// Keeps every message it is handed, by the poster and the poster's count in the argument, and
// whether each came on the main loop's thread.
struct Recorder : engine::Component, Pim::HostMessageReceiver {
    // Taken when the component is created, so the recorder must be added on the main loop's
    // thread.
    std::thread::id mainThread = std::this_thread::get_id();
    std::array<std::vector<int>, POSTERS> received;
    // Plain counters suffice while delivery stays on one thread; the test reads them after the
    // posters are joined.
    int offThread = 0;
    int malformed = 0;

    bool OnHostMessage(const std::string& message, const std::string& argument) override {
        if (std::this_thread::get_id() != mainThread) ++offThread;
        const size_t colon = argument.find(':');
        if (message != "Count" || colon == std::string::npos) {
            ++malformed;
            return true;
        }
        // The argument "3:17" appends 17 to received[3].
        const int poster = std::stoi(argument.substr(0, colon));
        if (poster < 0 || poster >= POSTERS) {
            ++malformed;
            return true;
        }
        received[static_cast<size_t>(poster)].push_back(std::stoi(argument.substr(colon + 1)));
        return true;
    }
};

class HostMessagesStressTest : public testing_support::ModuleTest {};

TEST_F(HostMessagesStressTest, ThreadsPostingWhileFramesRunHaveEachMessageDeliveredOnceInOrderOnTheMainLoop) {
    Pim::HostMessages::Attach();
    auto* recorder = engine::SceneObject::Create("Stress")->AddComponent<Recorder>();
    std::atomic<int> wakes{0};
    // The count is atomic because posts, and with them wakes, come from several threads. Relaxed
    // order is enough, as the total is read after the joins.
    engine::MainLoop::Instance().SetWakeHandler([&wakes] { wakes.fetch_add(1, std::memory_order_relaxed); });

    // Every poster and the main loop start together, so posting overlaps the frames' deliveries.
    std::latch start(POSTERS + 1);
    std::atomic<int> finished{0};
    std::vector<std::thread> posters;
    posters.reserve(POSTERS);
    for (int p = 0; p < POSTERS; ++p) {
        posters.emplace_back([p, &start, &finished] {
            start.arrive_and_wait();
            for (int i = 0; i < MESSAGES_PER_POSTER; ++i)
                Pim::HostMessages::Post("Stress", "Count", std::to_string(p) + ":" + std::to_string(i));
            // The release pairs with the acquire in the frame loop's condition, so a poster
            // counted as finished has made all its posts.
            finished.fetch_add(1, std::memory_order_release);
        });
    }
    start.arrive_and_wait();
    while (finished.load(std::memory_order_acquire) < POSTERS) Frames(1);
    for (std::thread& poster : posters) poster.join();
    // What came after the last frame is delivered by the next one.
    Frames(1);
    // The handler holds a reference to the local wakes counter and must be gone before the test
    // returns.
    engine::MainLoop::Instance().SetWakeHandler(nullptr);

    EXPECT_FALSE(Pim::HostMessages::HasPending());
    EXPECT_EQ(recorder->offThread, 0) << "every message is delivered on the main loop";
    EXPECT_EQ(recorder->malformed, 0);
    // 8 posters times 400 messages make 3200 wakes; wakes may not be merged.
    EXPECT_EQ(wakes.load(), POSTERS * MESSAGES_PER_POSTER) << "every post wakes the main loop";
    std::vector<int> expected(MESSAGES_PER_POSTER);
    for (int i = 0; i < MESSAGES_PER_POSTER; ++i) expected[static_cast<size_t>(i)] = i;
    for (int p = 0; p < POSTERS; ++p)
        EXPECT_EQ(recorder->received[static_cast<size_t>(p)], expected)
            << "poster " << p << ": each message once, in the order posted";
}

}  // namespace
