/*
 * Checks random picks, shuffles and key draws mostly by predicting them. A test seeds the engine's
 * shared generator and a private reference with the same number, reads the draw from the reference
 * and compares it with what the code under test chose. Comparing the next number of both streams
 * then shows whether the code used as many draws as expected. Results that one draw can't predict
 * are checked by counts over many trials or by repeating a seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/util/ArrayUtils.h"
#include "frame/util/TimeUtils.h"
#include "frame/util/Utils.h"
#include "tests/support/TestSupport.h"

namespace Pim {
namespace {

struct Prize {
    std::string name;
    int weight = 0;

    // Compares name and weight, so a result can be checked against the empty value Prize{}.
    bool operator==(const Prize&) const = default;
};

int WeightOf(const Prize& prize) { return prize.weight; }

// Seeds the engine's generator and keeps an identically seeded reference, so a test knows every draw
// before the code under test makes it.
class RandomSelectionTest : public testing_support::ModuleTest {
protected:
    void Seed(uint64_t seed) {
        engine::Random::Seed(seed);
        reference.Seed(seed);
    }

    // After the code under test has drawn, the engine's next draw must match the reference's next one.
    void ExpectStreamsInStep() { EXPECT_EQ(engine::Random::Global().NextU64(), reference.NextU64()); }

    // Must make the same draws in the same order as the code under test, or the two streams drift
    // apart.
    engine::Rng reference;
};

// The pick takes the first item whose running weight sum is at least r. Weights 2, 0, 3 have
// running sums 2, 2, 5: r = 0, 1 or 2 gives index 0, and r = 3 or 4 gives index 2. The middle item
// never wins because its sum equals the one before it.
TEST_F(RandomSelectionTest, WeightedPickMapsEachDrawToTheFirstItemReachingIt) {
    struct Case {
        std::vector<int> weights;
        // The index chosen for each r from 0 to sum - 1.
        std::vector<int> expectedByR;
    };
    const Case cases[] = {
        {{0, 5}, {0, 1, 1, 1, 1}},
        {{3, 3}, {0, 0, 0, 0, 1, 1}},
        {{2, 0, 3}, {0, 0, 0, 2, 2}},
        {{1}, {0}},
    };
    for (const Case& c : cases) {
        std::vector<Prize> prizes;
        int sum = 0;
        for (int w : c.weights) {
            prizes.push_back({"p" + std::to_string(prizes.size()), w});
            sum += w;
        }
        // One flag for each possible r, so the test can't pass with a row of the table left
        // untried.
        std::vector<bool> seen(static_cast<size_t>(sum), false);
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            Seed(seed);
            // Range excludes its upper bound, so r is at most sum - 1 and is a valid index into
            // expectedByR and seen.
            const int r = reference.Range(0, sum);
            const Prize picked = ArrayUtils::RandomItem(prizes, WeightOf);
            EXPECT_EQ(picked, prizes[static_cast<size_t>(c.expectedByR[static_cast<size_t>(r)])])
                << "weights of " << prizes.size() << " items, r = " << r;
            // This check itself takes a number from both generators; the Seed at the top of the
            // loop starts them afresh.
            ExpectStreamsInStep();
            seen[static_cast<size_t>(r)] = true;
        }
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }))
            << "every r value drawn at least once";
    }
}

TEST_F(RandomSelectionTest, WeightedPickOfNothingGivesTheEmptyValueWithoutDrawing) {
    Seed(7);
    const std::vector<Prize> none;
    const std::vector<Prize> two = {{"a", 0}, {"b", 0}};
    EXPECT_EQ(ArrayUtils::RandomItem(none, WeightOf), Prize{});
    // A default-made weight function gives Prize{} although the list has items; the same list with
    // WeightOf gives its first item.
    EXPECT_EQ(ArrayUtils::RandomItem(two, ArrayUtils::WeightFn<Prize>{}), Prize{});
    // A total weight of 0 draws r = draw(0, 0) = 0, so the first item wins.
    EXPECT_EQ(ArrayUtils::RandomItem(two, WeightOf), two[0]);
    EXPECT_EQ(ArrayUtils::RandomItem(std::vector<int>{}, [](const int&) { return 1; }), 0);
    // Covers all the calls above at once: had one of them advanced the shared generator, the
    // streams would differ here.
    ExpectStreamsInStep();
}

// With -4 counted as 0 the total is 2, not -2. The running sums are 0 and 2, so r = 0 picks a and
// r = 1 picks b.
TEST_F(RandomSelectionTest, WeightedPickCountsNegativeWeightsAsZeroAndRefusesOverflow) {
    const std::vector<Prize> prizes = {{"a", -4}, {"b", 2}};
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Seed(seed);
        const int r = reference.Range(0, 2);
        EXPECT_EQ(ArrayUtils::RandomItem(prizes, WeightOf).name, r == 0 ? "a" : "b");
    }
    EXPECT_TRUE(
        Log().Contains(engine::LogLevel::Warning, "ArrayUtils.RandomItem: negative weight -4 counted as 0"));

    // INT32_MAX + 1 doesn't fit in an int, so the pick gives the empty value and logs a single
    // error.
    const std::vector<Prize> heavy = {{"a", INT32_MAX}, {"b", 1}};
    EXPECT_EQ(ArrayUtils::RandomItem(heavy, WeightOf), Prize{});
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), 1u);
}

// For 6000 even draws the standard deviation is about 39 for two items and 37 for three, so the
// tolerances of 250 and 200 are more than five deviations wide. The fixed seed makes the counts
// the same on each run.
TEST_F(RandomSelectionTest, UniformPickIsEvenAndReachesTheLastElement) {
    Seed(11);
    const std::vector<std::string> pair = {"left", "right"};
    const std::vector<int> triple = {10, 20, 30};
    std::map<std::string, int> pairCounts;
    std::map<int, int> tripleCounts;
    for (int i = 0; i < 6000; ++i) {
        ++pairCounts[ArrayUtils::RandomItem(pair)];
        ++tripleCounts[ArrayUtils::RandomItem(triple)];
    }
    EXPECT_NEAR(pairCounts["left"], 3000, 250);
    EXPECT_NEAR(pairCounts["right"], 3000, 250);
    // An element that was never drawn would show up here as a count of 0.
    for (int value : triple) EXPECT_NEAR(tripleCounts[value], 2000, 200) << value;

    const std::vector<int> one = {42};
    EXPECT_EQ(ArrayUtils::RandomItem(one), 42);
    EXPECT_EQ(ArrayUtils::RandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(ArrayUtils::RandomItem(std::vector<std::string>{}), "");
}

TEST_F(RandomSelectionTest, UniformPickTakesTheElementAtTheDrawnIndex) {
    const std::vector<int> values = {5, 6, 7, 8};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Seed(seed);
        // The draw is used directly as an index, so one Range(0, 4) on the reference predicts the
        // pick.
        const int index = reference.Range(0, 4);
        EXPECT_EQ(ArrayUtils::RandomItem(std::span<const int>(values)), values[static_cast<size_t>(index)]);
        ExpectStreamsInStep();
    }
}

TEST_F(RandomSelectionTest, TimeUtilsPicksAreTheArrayUtilsPicks) {
    const std::vector<Prize> prizes = {{"a", 1}, {"b", 2}, {"c", 3}};
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        engine::Random::Seed(seed);
        const Prize weighted = ArrayUtils::RandomItem(prizes, WeightOf);
        const Prize uniform = ArrayUtils::RandomItem(prizes);
        // Seeding again replays the stream. Both halves must pick weighted first and uniform
        // second, because the second pick depends on what the first one consumed.
        engine::Random::Seed(seed);
        EXPECT_EQ(TimeUtils::RandomItem(prizes, [](const Prize& p) { return p.weight; }), weighted);
        EXPECT_EQ(TimeUtils::RandomItem(std::span<const Prize>(prizes)), uniform);
    }
}

// Sorts its own by-value copies, so the caller's order stays as it was, and duplicates must match
// in number too.
bool IsPermutationOf(std::vector<int> a, std::vector<int> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

TEST_F(RandomSelectionTest, ShuffleIsAnEvenReproduciblePermutation) {
    const std::vector<int> original = {1, 2, 3, 4, 5, 6, 7, 8};
    Seed(99);
    std::vector<int> first = original;
    ArrayUtils::Shuffle(first);
    EXPECT_TRUE(IsPermutationOf(first, original));
    // The same seed and the same input must give the same order.
    Seed(99);
    std::vector<int> again = original;
    ArrayUtils::Shuffle(again);
    EXPECT_EQ(again, first);

    // Every order of three elements is equally likely; an off-by-one in the draw would rule some out.
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> three = {1, 2, 3};
        ArrayUtils::Shuffle(three);
        ++orders[three];
    }
    // Three elements have 3! = 6 orders, so 6000 shuffles average 1000 for each. A missing order
    // would have no entry in the map and escape the loop below, hence this check first.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);

    std::vector<int> empty;
    ArrayUtils::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(RandomSelectionTest, RandomSortListReordersACopyReproducibly) {
    const std::vector<int> original = {1, 2, 3, 4, 5, 6};
    Seed(5);
    const std::vector<int> sorted = ArrayUtils::RandomSortList(original);
    // It takes one draw of the shared generator, to seed its own.
    reference.NextU64();
    ExpectStreamsInStep();
    EXPECT_EQ(original, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(IsPermutationOf(sorted, original));
    // The earlier checks moved the stream on, so it must be seeded again to repeat the result.
    Seed(5);
    EXPECT_EQ(ArrayUtils::RandomSortList(original), sorted);

    // Insertion never goes past the current end, so the first element always ends last.
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 300; ++i) {
        const std::vector<int> result = ArrayUtils::RandomSortList(original);
        EXPECT_EQ(result.back(), 1);
        ++orders[result];
    }
    // With 1 fixed at the end, the other five elements allow at most 5! = 120 orders; 300 runs
    // should show far more than 50 of them.
    EXPECT_GT(orders.size(), 50u);
    // Two elements leave only one outcome, since the second has to go in front of the first.
    EXPECT_EQ(ArrayUtils::RandomSortList(std::vector<int>{1, 2}), (std::vector<int>{2, 1}));
    EXPECT_TRUE(ArrayUtils::RandomSortList(std::vector<int>{}).empty());
}

// Each form draws one index, so each call needs a fresh Seed to meet the same key. Without a type
// argument the value comes back as text, and with one it is converted to that type.
TEST_F(RandomSelectionTest, UtilsDrawsAKeyAndItsValue) {
    const std::vector<int> numbers = {7, 8, 9};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Seed(seed);
        const int key = reference.Range(0, 3);
        EXPECT_EQ(Utils::getRandomKeyInArrayList(numbers), key);
        Seed(seed);
        EXPECT_EQ(Utils::getRandomValueInArrayList(numbers),
                  std::to_string(numbers[static_cast<size_t>(key)]));
        Seed(seed);
        EXPECT_EQ(Utils::getRandomValueInArrayList<long>(numbers), numbers[static_cast<size_t>(key)]);
    }
    // Lists of one element take chance out of it, so these lines check the conversion alone; 0.1f
    // must print in its short form.
    EXPECT_EQ(Utils::getRandomValueInArrayList(std::vector<std::string>{"icon"}), "icon");
    EXPECT_EQ(Utils::getRandomValueInArrayList(std::vector<double>{0.5}), "0.5");
    EXPECT_EQ(Utils::getRandomValueInArrayList(std::vector<float>{0.1f}), "0.1");
    EXPECT_EQ(Utils::getRandomValueInArrayList<double>(std::vector<int>{3}), 3.0);

    EXPECT_EQ(Utils::getRandomKeyInArrayList(std::vector<int>{}), 0);
    EXPECT_EQ(Utils::getRandomValueInArrayList(std::vector<int>{}), "");
    EXPECT_EQ(Utils::getRandomValueInArrayList<int>(std::vector<int>{}), 0);
    // The three calls on empty lists log two warnings between them, not three.
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning).size(), 2u);
}

}  // namespace
}  // namespace Pim
