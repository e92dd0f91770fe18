#include "engine/ui/ImageDecoder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Longest real wait for the workers before a test gives up on them, rather than hang.
constexpr std::chrono::seconds PATIENCE{10};

// A decoder that holds every decode until it is released, recording the files in the order their
// decodes began.
class ImageDecoderWorkersTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ImageDecoder::Install([this](const std::string& file, std::string&) {
            std::unique_lock lock(mutex);
            started.push_back(file);
            changed.notify_all();
            changed.wait_for(lock, PATIENCE, [this] { return released; });
            return std::optional<PixelImage>(PixelImage{1, 1, {0xff000000u}});
        });
        ImageDecoder::SetAhead(ImageDecoder::Ahead::Worker);
    }
    void TearDown() override {
        Release();
        ModuleTest::TearDown();
    }
    void Release() {
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
    }
    // Runs frames (each collects the decodes finished by then) until the request is done.
    static bool FramesUntilDone(const LoadRequestPtr<bool>& request) {
        const auto end = std::chrono::steady_clock::now() + PATIENCE;
        while (!request->IsDone() && std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::yield();
        }
        return request->IsDone();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> started;
    bool released = false;
};

TEST_F(ImageDecoderWorkersTest, TwoPicturesDecodeSideBySideAndTheThirdWaitsForOneToBeCollected) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "a single core decodes on one worker";
    const LoadRequestPtr<bool> first = ImageDecoder::Prefetch("Atlas/First.png");
    const LoadRequestPtr<bool> second = ImageDecoder::Prefetch("Atlas/Second.png");
    const LoadRequestPtr<bool> third = ImageDecoder::Prefetch("Atlas/Third.png");
    {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(changed.wait_for(lock, PATIENCE, [this] { return started.size() >= 2; }))
            << "the second decode began while the first was held";
        // Nothing is collected before a frame runs, so no worker is free for the third; the two
        // running may have begun in either order.
        std::vector<std::string> running = started;
        std::sort(running.begin(), running.end());
        EXPECT_EQ(running, (std::vector<std::string>{"Atlas/First.png", "Atlas/Second.png"}));
    }
    Release();
    for (const auto& request : {first, second, third}) {
        ASSERT_TRUE(FramesUntilDone(request));
        EXPECT_TRUE(request->Asset());
    }
    std::lock_guard lock(mutex);
    EXPECT_EQ(started.size(), 3u) << "each picture decoded once";
}

}  // namespace
