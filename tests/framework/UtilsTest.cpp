#include "framework/utils/EnumValue.h"
#include "framework/utils/IntToStringConverter.h"
#include "framework/utils/MemorizeTool.h"
#include "framework/utils/ValueComparator.h"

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
    EXPECT_EQ(calls, 3);
}

TEST(IntToStringConverterTest, ServesEachValueFromOneCachedText) {
    const std::string& first = IntToStringConverter::ToStringFromCache(-2147483647 - 1);
    EXPECT_EQ(first, "-2147483648");
    EXPECT_EQ(&IntToStringConverter::ToStringFromCache(-2147483647 - 1), &first);
    EXPECT_EQ(IntToStringConverter::ToStringFromCache(0), "0");
}

enum class Sparse { Tenth = 10, First = 1, Fifth = 5 };
// Listed out of order on purpose: the lists follow the values.
constexpr std::array<std::pair<Sparse, std::string_view>, 3> EnumEntries(Sparse) {
    return {{{Sparse::Tenth, "Tenth"}, {Sparse::First, "First"}, {Sparse::Fifth, "Fifth"}}};
}

TEST(EnumValueTest, ListsValuesAndNamesInAscendingOrderOfValue) {
    EXPECT_EQ(EnumValue<Sparse>::Values(),
              (std::vector<Sparse>{Sparse::First, Sparse::Fifth, Sparse::Tenth}));
    EXPECT_EQ(EnumValue<Sparse>::Names(), (std::vector<std::string>{"First", "Fifth", "Tenth"}));
}

} // namespace
} // namespace rr::framework
