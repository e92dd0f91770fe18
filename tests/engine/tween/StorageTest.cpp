/*
 * Checks the storage behind tweens: blocks given back are used again, and handles and callbacks
 * must keep working despite that. The pool is tested directly first, by taking and giving back
 * blocks of several sizes. Then many short tweens are run so that storage is likely to be reused,
 * while handles to ended tweens must neither come alive nor reach the new ones. The last case
 * covers callbacks that cannot be copied, that keep state or that are empty.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/TweenPool.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using StorageTest = tween_test::TweenTest;

TEST(TweenPoolTest, AGivenBackBlockIsHandedOutAgainForItsSizeOnly) {
    // The pool is expected to hand out the block given back last, so the order of these calls
    // matters.
    void* first = detail::TweenPool::Take(40);
    detail::TweenPool::Give(first, 40);
    void* other = detail::TweenPool::Take(200);
    EXPECT_NE(other, first) << "a block serves its own size class only";
    void* again = detail::TweenPool::Take(33);
    EXPECT_EQ(again, first) << "33 and 40 bytes share a class";
    void* fresh = detail::TweenPool::Take(40);
    EXPECT_NE(fresh, first) << "a block is handed out once until it is given back";
    // A block must be given back with a size of the class it was taken from, so each is paired
    // with the size that was asked for.
    for (auto [block, bytes] : {std::pair{other, 200}, std::pair{again, 33}, std::pair{fresh, 40}})
        detail::TweenPool::Give(block, static_cast<std::size_t>(bytes));

    // Blocks beyond the recycled sizes come from the heap and go back to it.
    void* large = detail::TweenPool::Take(4096);
    ASSERT_NE(large, nullptr);
    detail::TweenPool::Give(large, 4096);
}

TEST_F(StorageTest, AHandleToAnEndedTweenStaysGoneWhileNewTweensReuseStorage) {
    SceneObject* a = Make("A");
    const TweenHandle ended = Tween::LocalMoveX(a, 100, 0.1f);
    const SequenceHandle killed =
        Tween::Sequence().Append(Tween::LocalMoveY(a, 50, 1)).AppendCallback(Note("killed sequence ran"));
    Frames(1);
    // Killed after one frame, long before the callback at 1 s, so its text must not show up in the
    // journal.
    killed.Kill();
    Frames(10);
    ASSERT_FALSE(ended.IsActive());
    ASSERT_FALSE(killed.IsActive());

    // Many rounds of tweens of the same shapes, each ending before the next starts.
    for (int round = 0; round < 20; ++round) {
        std::vector<TweenHandle> fresh;
        fresh.reserve(5);
        // These last three frames each, so the five frames stepped below end them all before the
        // next round.
        for (int i = 0; i < 4; ++i) fresh.push_back(Tween::LocalMoveX(a, static_cast<float>(i), 0.05f));
        fresh.push_back(Tween::Sequence().Append(Tween::LocalMoveY(a, 1, 0.05f)).AppendCallback(Mark("ran")));
        EXPECT_FALSE(ended.IsActive()) << "round " << round;
        EXPECT_FALSE(killed.IsActive()) << "round " << round;
        for (const auto& handle : fresh) {
            EXPECT_TRUE(handle.IsActive());
            // Equality has to tell tweens apart, not addresses, since a new tween may sit where an
            // old one was.
            EXPECT_FALSE(handle == ended);
            EXPECT_FALSE(handle == killed);
        }
        Frames(5);
        for (const auto& handle : fresh) EXPECT_FALSE(handle.IsActive());
    }
    EXPECT_EQ(journal, std::vector<std::string>(20, "ran"));

    // Control calls on the old handles reach none of the new tweens.
    const TweenHandle live = Tween::LocalMoveX(a, 100, 1);
    ended.Kill();
    ended.Pause();
    killed.Complete();
    EXPECT_TRUE(live.IsPlaying());
    Frames(6);
    EXPECT_GT(live.Elapsed(), 0);
    EXPECT_EQ(ended.Elapsed(), 0) << "a gone tween reads as empty, never as the tween now in its storage";
    EXPECT_EQ(ended.Duration(), 0);
}

TEST_F(StorageTest, CallbacksStoredAsTheyAreRunLikeTheirOwnCopies) {
    SceneObject* a = Make("A");
    int updates = 0;
    // A unique_ptr capture makes the lambda move-only. std::function accepts only copyable
    // callables, so the tween has to store this one as it is.
    auto owned = std::make_unique<int>(7);
    void (*none)() = nullptr;
    const std::function<void()> empty;
    Tween::LocalMoveX(a, 100, 0.1f)
        .OnUpdate([&updates, seen = 0]() mutable { updates = ++seen; })
        .OnComplete([this, value = std::move(owned)] { journal.push_back("done " + std::to_string(*value)); })
        .OnKill(none);
    // An empty function or a null function pointer is accepted as a callback and skipped, so only
    // "inserted" is journaled here.
    Tween::Sequence().AppendCallback(empty).AppendCallback(none).InsertCallback(0, Mark("inserted"));
    Frames(10);
    // 0.1 s is six frames. If a fresh copy were run each time, the counter would stay at 1.
    EXPECT_EQ(updates, 6) << "a mutable lambda keeps its state from run to run";
    EXPECT_EQ(journal, (std::vector<std::string>{"inserted", "done 7"}));
}

}  // namespace
}  // namespace engine
