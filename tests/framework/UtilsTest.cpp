/*
 * Checks small stateless or caching helpers: index ranges, memorized functions, cached number
 * texts, enum listings and Unix timestamps. The cases concentrate on the edges, such as reversed
 * or empty ranges, a factory that throws, the smallest int and dates just past the 32-bit limits.
 */
#include "framework/utils/DateTimeExtensions.h"
#include "framework/utils/EnumValue.h"
#include "framework/utils/IntToStringConverter.h"
#include "framework/utils/MemorizeTool.h"
#include "framework/utils/ValueComparator.h"
#include "tests/support/LogCapture.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace rr::framework {
namespace {

TEST(ValueComparatorTest, IsInIndexRangeTakesTheBoundsInEitherOrder) {
    struct Case {
        int value, from, to;
        bool expected;
    };
    // The lower bound is in and the upper one out, whichever comes first: for 5 and 0, the value 0
    // is inside and 5 is not. Equal bounds make an empty range, so 3 is not within 3 to 3.
    const Case cases[] = {
        {2, 0, 5, true}, {2, 5, 0, true},    {0, 0, 5, true},  {5, 0, 5, false}, {5, 5, 0, false},
        {0, 5, 0, true}, {-1, -3, 3, false}, {3, 3, 3, false}, {7, 0, 5, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueComparator::IsInIndexRange(c.value, c.from, c.to), c.expected)
            << c.value << " in [" << c.from << ", " << c.to << ")";
    }
    struct Range {
        int x, y;
    };
    // A pair of bounds can be passed as one value with x and y; reversed here, it means 1 up to
    // but not including 5.
    EXPECT_TRUE(ValueComparator::IsInIndexRange(4, Range{5, 1}));
}

TEST(MemorizeToolTest, CallsTheFactoryOncePerKeyAndStoresNothingOnFailure) {
    int calls = 0;
    auto square = MemorizeTool::Create<int, long>([&](int key) -> long {
        ++calls;
        if (key < 0) throw std::domain_error("negative");
        return static_cast<long>(key) * key;
    });
    EXPECT_EQ(square(7), 49);
    EXPECT_EQ(square(7), 49);
    EXPECT_EQ(calls, 1);

    EXPECT_THROW(square(-1), std::domain_error);
    EXPECT_THROW(square(-1), std::domain_error);
    // One call for 7, whose second request came from the store, plus one for each failed try at
    // -1. A throw leaves no entry behind, so the key is tried again.
    EXPECT_EQ(calls, 3);
}

TEST(IntToStringConverterTest, ServesEachValueFromOneCachedText) {
    // Written as a subtraction because 2147483648 does not fit an int. This value has no positive
    // counterpart, so a conversion that simply negates would overflow.
    const std::string& first = IntToStringConverter::ToStringFromCache(-2147483647 - 1);
    EXPECT_EQ(first, "-2147483648");
    // Comparing addresses, not text, shows that the second call returned the stored string and did
    // not build an equal one.
    EXPECT_EQ(&IntToStringConverter::ToStringFromCache(-2147483647 - 1), &first);
    EXPECT_EQ(IntToStringConverter::ToStringFromCache(0), "0");
}

enum class Sparse { Tenth = 10, First = 1, Fifth = 5 };
// Listed out of order on purpose: the lists follow the values.
constexpr std::array<std::pair<Sparse, std::string_view>, 3> EnumEntries(Sparse) {
    // The argument only selects the overload for this enum; its value is not used.
    return {{{Sparse::Tenth, "Tenth"}, {Sparse::First, "First"}, {Sparse::Fifth, "Fifth"}}};
}

TEST(EnumValueTest, ListsValuesAndNamesInAscendingOrderOfValue) {
    EXPECT_EQ(EnumValue<Sparse>::Values(),
              (std::vector<Sparse>{Sparse::First, Sparse::Fifth, Sparse::Tenth}));
    EXPECT_EQ(EnumValue<Sparse>::Names(), (std::vector<std::string>{"First", "Fifth", "Tenth"}));
}

TEST(DateTimeExtensionsTest, UnixTimestampInSixtyFourBitsClampedForThirtyTwo) {
    using platform::CivilTime;
    struct Case {
        CivilTime date;
        std::int64_t seconds64;
        std::int32_t seconds32;
    };
    // The last field is the offset from UTC in seconds and the one before the minutes' offset end
    // is milliseconds: half a second before 1970 is -0.5 and gives 0, where rounding down would
    // give -1. One second past 2147483647 still counts up in 64 bits but stays at the limit in 32,
    // and likewise at the low end.
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 10, 0, 0}, 10, 10},
        {{1969, 12, 31, 23, 59, 0, 0, 0}, -60, -60},
        // Truncated toward zero, not down.
        {{1969, 12, 31, 23, 59, 59, 500, 0}, 0, 0},
        // Local time two hours ahead of UTC.
        {{1970, 1, 1, 2, 0, 0, 0, 7200}, 0, 0},
        {{2038, 1, 19, 3, 14, 7, 0, 0}, 2147483647, 2147483647},
        {{2038, 1, 19, 3, 14, 8, 0, 0}, 2147483648, 2147483647},
        {{1901, 12, 13, 20, 45, 51, 0, 0}, -2147483649LL, -2147483647 - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp64(c.date), c.seconds64) << c.date.year;
        EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(c.date), c.seconds32) << c.date.year;
    }

    test::LogCapture capture;
    // An impossible date gives 0, the same number as the epoch itself, so the log line is what
    // tells the two apart.
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp({2023, 2, 30}), 0);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Invalid date 2023-2-30"));
}

} // namespace
} // namespace rr::framework
