/*
 * Checks that a singleton is built on first use, shared afterwards, and built anew once it has
 * been disposed of or all services have been reset.
 */
#include "engine/core/Services.h"
#include "frame/util/Singleton.h"
#include "tests/support/TestSupport.h"

namespace {

class Counter : public Pim::Singleton<Counter> {
public:
    int value = 0;
    static inline int created = 0;

private:
    friend class Pim::SingletonCreator;
    Counter() { ++created; }
};

class SingletonTest : public testing_support::ModuleTest {};

TEST_F(SingletonTest, CreatedOnFirstUseAndAnewAfterDisposeOrReset) {
    // The count is static and outlives each instance, so it must start from zero here.
    Counter::created = 0;
    Counter::Instance().value = 5;
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    EXPECT_EQ(Counter::created, 1);

    Counter::Instance().Dispose();
    EXPECT_FALSE(Counter::Exists());
    // The 5 is gone, which shows a new object.
    EXPECT_EQ(Counter::Instance().value, 0);
    EXPECT_EQ(Counter::created, 2);

    engine::Services::ResetAll();
    EXPECT_FALSE(Counter::Exists());
}

}  // namespace
