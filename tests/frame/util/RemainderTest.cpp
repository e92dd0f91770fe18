/*
 * Checks a divisibility test against a table: zero is the only multiple of zero, and a minus sign
 * on either operand doesn't change the answer.
 */
#include "frame/util/Remainder.h"

#include <gtest/gtest.h>

namespace {

TEST(RemainderTest, OnlyZeroIsAMultipleOfZeroAndRemaindersTruncate) {
    struct Case {
        long long value;
        long long n;
        bool multiple;
    };
    // The last row is one above the largest 32-bit int.
    const Case cases[] = {{0, 0, true},  {3, 0, false}, {-3, 0, false},         {0, 4, true},  {8, 4, true},
                          {9, 4, false}, {-8, 4, true}, {-9, 4, false},         {6, -3, true}, {7, -3, false},
                          {5, 1, true},  {5, -1, true}, {2147483648LL, 2, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Pim::IsMultiple(c.value, c.n), c.multiple) << c.value << " by " << c.n;
}

}  // namespace
