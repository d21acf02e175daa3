/*
 * Drives the address set and a standard set with the same random operations and compares return
 * values and sizes along the way.
 */
#include "framework/pools/AddressSet.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace rr::framework {
namespace {

TEST(AddressSetTest, FollowsAStandardSetThroughRandomInsertsAndErasures) {
    // Addresses packed closely, as pooled objects are, so that probe runs form and wrap.
    static char block[4096];
    std::mt19937 rng(7);
    AddressSet set;
    std::set<const void*> model;
    for (int i = 0; i < 20000; ++i) {
        // 512 slots of 8 bytes fill the block exactly; 20000 draws over so few addresses bring
        // repeated inserts and erasures of absent entries too.
        const void* address = &block[(rng() % 512) * 8];
        if (rng() % 3 == 0) {
            EXPECT_EQ(set.Erase(address), model.erase(address) == 1);
        } else {
            EXPECT_EQ(set.Insert(address), model.insert(address).second);
        }
        ASSERT_EQ(set.Size(), model.size());
    }
    for (int i = 0; i < 512; ++i) {
        const void* address = &block[i * 8];
        EXPECT_EQ(set.Contains(address), model.count(address) == 1);
    }
    // Null is refused, not stored.
    EXPECT_FALSE(set.Insert(nullptr));
    EXPECT_FALSE(set.Contains(nullptr));
    set.Clear();
    EXPECT_EQ(set.Size(), 0u);
    EXPECT_FALSE(set.Contains(&block[0]));
}

} // namespace
} // namespace rr::framework
