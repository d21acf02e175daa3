/*
 * Drives resource requests through a controller and the stored record under it, then reads the
 * held amounts back. A request is first checked as a whole against what is held, then applied in
 * full or refused with nothing changed. The record itself clamps at zero, saturates at the top of
 * the range and fills in types it lacks. Changes go out on a stream that replays its latest notice
 * to a new subscriber, so tests that count notices must allow for that first call.
 */
#include "game/resources/GameResourceController.h"

#include "game/resources/GameResourceUtils.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <vector>

namespace rr::game {
namespace {

// The first field is the Increase flag and the count is passed through unchanged, so a negative
// count is possible here; the saturation test below uses one.
constexpr ResourceData Gain(ResourceType type, std::int32_t count) {
    return {true, type, count};
}
constexpr ResourceData Cost(ResourceType type, std::int32_t count) {
    return {false, type, count};
}

// Entries are stored exactly in the order given, with no merging and no check of the type. Tests
// rely on this to build records with duplicate, missing or unknown types.
std::shared_ptr<UserResourcesModel> RecordWith(std::vector<std::pair<ResourceType, std::int32_t>> amounts) {
    auto record = std::make_shared<UserResourcesModel>();
    for (auto [type, count] : amounts) {
        auto entry = std::make_shared<GameResourceModel>();
        entry->type = type;
        entry->count = count;
        record->resources.push_back(entry);
    }
    return record;
}

// One row of the table. The accepted value is expected from both the check and the application,
// and goldAfter equals goldHeld wherever the request is refused.
struct TransactionCase {
    const char* name;
    std::int32_t goldHeld;
    std::vector<ResourceData> request;
    bool accepted;
    std::int32_t goldAfter;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter, so a
// failing row is reported by name.
void PrintTo(const TransactionCase& c, std::ostream* os) {
    *os << c.name;
}

class ResourceTransactionTest : public ::testing::TestWithParam<TransactionCase> {};

TEST_P(ResourceTransactionTest, ChecksThenAppliesAllOrNothing) {
    const TransactionCase& c = GetParam();
    // Nitro is a bystander: no row has a request that should move it, so it must still be 3 after
    // each one. Wheels is left out of the record so that a cost of 1 Wheels cannot be met.
    auto record = RecordWith({{ResourceType::Gold, c.goldHeld}, {ResourceType::Nitro, 3}});
    GameResourceController controller(record);
    test::LogCapture log;

    EXPECT_EQ(controller.IsEnoughResources(c.request), c.accepted);
    EXPECT_EQ(controller.GetResource(ResourceType::Gold).Count, c.goldHeld) << "a check changes nothing";
    // Runs on the same untouched record as the check above, so the two answers must agree.
    EXPECT_EQ(controller.TryApplyResources(c.request), c.accepted);
    EXPECT_EQ(controller.GetResource(ResourceType::Gold).Count, c.goldAfter);
    EXPECT_EQ(controller.GetResource(ResourceType::Nitro).Count, 3);
    // A refusal is an ordinary answer and not an error, so rows that are not accepted must leave
    // the error log empty too.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

// Costs of one type are added up before the comparison: two costs of 60 each fit into 100 alone,
// but together they need 120 and are refused. With 120 held they fit and leave 0. The name of each
// row becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ResourceTransactionTest,
    ::testing::Values(
        TransactionCase{"Empty", 10, {}, true, 10},
        TransactionCase{"CostBelowHeld", 100, {Cost(ResourceType::Gold, 40)}, true, 60},
        TransactionCase{"CostEqualToHeld", 100, {Cost(ResourceType::Gold, 100)}, true, 0},
        TransactionCase{"CostAboveHeld", 100, {Cost(ResourceType::Gold, 101)}, false, 100},
        TransactionCase{"GainIsAlwaysEnough", 0, {Gain(ResourceType::Gold, 5)}, true, 5},
        // The cost is checked against what is held before the gain of the same request.
        TransactionCase{"GainDoesNotPayCost",
                        60,
                        {Gain(ResourceType::Gold, 50), Cost(ResourceType::Gold, 100)},
                        false,
                        60},
        TransactionCase{"SummedCostsRefused",
                        100,
                        {Cost(ResourceType::Gold, 60), Cost(ResourceType::Gold, 60)},
                        false,
                        100},
        TransactionCase{
            "SummedCostsFit", 120, {Cost(ResourceType::Gold, 60), Cost(ResourceType::Gold, 60)}, true, 0},
        TransactionCase{"OtherTypeMissing",
                        100,
                        {Cost(ResourceType::Gold, 10), Cost(ResourceType::Wheels, 1)},
                        false,
                        100},
        TransactionCase{
            "MixedTypes", 100, {Cost(ResourceType::Gold, 10), Cost(ResourceType::Nitro, 0)}, true, 90}),
    [](const auto& info) { return info.param.name; });

// A span without data counts as a request that asks for nothing: it is accepted, and no change
// notice follows.
TEST(GameResourceController, MissingListIsEnoughAndAppliesNothing) {
    auto record = RecordWith({{ResourceType::Gold, 7}});
    GameResourceController controller(record);
    int notices = 0;
    auto sub = controller.ResourceChanges().Subscribe([&](const ResourceData&) { ++notices; });
    EXPECT_TRUE(controller.IsEnoughResources(std::span<const ResourceData>{}));
    EXPECT_TRUE(controller.TryApplyResources(std::span<const ResourceData>{}));
    EXPECT_EQ(notices, 1) << "only the replay on subscribe";
    sub->Dispose();
}

TEST(GameResourceController, EveryApplicationNotifiesEvenWhenTheNoticeRepeats) {
    auto record = RecordWith({{ResourceType::Gold, 7}});
    GameResourceController controller(record);
    std::vector<ResourceData> notices;
    auto sub = controller.ResourceChanges().Subscribe([&](const ResourceData& n) { notices.push_back(n); });
    // Drops the notice replayed on subscribing, so the indexes below count applications alone.
    notices.clear();

    // A gain of 0 leaves the amount at 7 but must still be announced, and the second, identical
    // notice must not be filtered out as a repeat.
    EXPECT_TRUE(controller.TryApplyResource(Gain(ResourceType::Gold, 0)));
    EXPECT_TRUE(controller.TryApplyResource(Gain(ResourceType::Gold, 0)));
    ASSERT_EQ(notices.size(), 2u);
    // Increase is false although the request was a gain, because a notice describes a holding and
    // not a change.
    EXPECT_EQ(notices[0], (ResourceData{false, ResourceType::Gold, 7}))
        << "the notice carries the amount held";
    EXPECT_EQ(notices[1], notices[0]);

    EXPECT_TRUE(controller.TryApplyResource(Cost(ResourceType::Gold, 2)));
    EXPECT_EQ(notices.back(), (ResourceData{false, ResourceType::Gold, 5}));
    EXPECT_FALSE(controller.GetResource(ResourceType::Gold).Increase);
    // The callback writes to the notices vector, which is destroyed before the controller, so the
    // subscription is ended first.
    sub->Dispose();
}

TEST(GameResourceController, SubscriberMayChangeResourcesWhileNotified) {
    auto record = RecordWith({{ResourceType::Gold, 0}});
    GameResourceController controller(record);
    bool refunded = false;
    auto sub = controller.ResourceChanges().Subscribe([&](const ResourceData& n) {
        // The flag limits the nested gain to one, which keeps the expected total exact.
        if (n.Type == ResourceType::Nitro && !refunded) {
            refunded = true;
            EXPECT_TRUE(controller.TryApplyResource(Gain(ResourceType::Gold, 10)));
        }
    });
    // Nitro comes first, so its notice adds 10 Gold while the request is still being applied. The
    // request's own Gold gain must then build on that: 0 + 10 + 1 = 11. An amount read before the
    // notice went out would lose the 10.
    const std::vector<ResourceData> request{Gain(ResourceType::Nitro, 1), Gain(ResourceType::Gold, 1)};
    EXPECT_TRUE(controller.TryApplyResources(request));
    EXPECT_EQ(controller.GetResource(ResourceType::Gold).Count, 11);
    EXPECT_EQ(controller.GetResource(ResourceType::Nitro).Count, 1);
    sub->Dispose();
}

TEST(GameResourceController, SubscribeToResouceReportsTheHeldAmountThenItsType) {
    auto record = RecordWith({{ResourceType::Gold, 4}});
    GameResourceController controller(record);
    // Makes Nitro the latest change before subscribing, so a plain replay would report the wrong
    // type. The first call must carry the 4 Gold held instead.
    controller.TryApplyResource(Gain(ResourceType::Nitro, 1));
    std::vector<ResourceData> seen;
    auto sub =
        controller.SubscribeToResouce([&](const ResourceData& n) { seen.push_back(n); }, ResourceType::Gold);
    // Filtered out by type, which leaves two calls in all: the held 4, then 5 after the Gold gain.
    controller.TryApplyResource(Gain(ResourceType::Nitro, 1));
    controller.TryApplyResource(Gain(ResourceType::Gold, 1));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Count, 4);
    EXPECT_EQ(seen[1].Count, 5);
    sub->Dispose();
}

TEST(UserResourcesModel, ChangeBelowZeroStopsAtZeroWithErrorLine) {
    auto record = RecordWith({{ResourceType::Gold, 30}});
    test::LogCapture log;
    // Goes straight to the record, past the controller's check that would refuse this cost. 30 -
    // 31 would be -1, so the amount stops at 0 and the shortfall is logged.
    record->ApplyResource(Cost(ResourceType::Gold, 31));
    EXPECT_EQ(record->GetResource(ResourceType::Gold).Count, 0);
    // Subscribers get the clamped amount, not -1.
    EXPECT_EQ(record->resourceChanges.Value(), (ResourceData{false, ResourceType::Gold, 0}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             "RESOURCE CHANGE ERROR. Total amount less than zero TYPE Gold"));
}

TEST(UserResourcesModel, AmountsSaturateAtTheTopOfTheRange) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // One below the top, so adding kMax would overflow a 32-bit sum; the result must stop at kMax
    // instead of wrapping to a negative amount.
    auto record = RecordWith({{ResourceType::Gold, kMax - 1}});
    GameResourceController controller(record);
    EXPECT_TRUE(controller.TryApplyResource(Gain(ResourceType::Gold, kMax)));
    EXPECT_EQ(controller.GetResource(ResourceType::Gold).Count, kMax);
    // A cost whose negation does not fit is still a cost, checked and refused.
    EXPECT_FALSE(
        controller.TryApplyResource(Gain(ResourceType::Gold, std::numeric_limits<std::int32_t>::min())));
    EXPECT_EQ(controller.GetResource(ResourceType::Gold).Count, kMax);
}

TEST(UserResourcesModel, MissingTypesAreAppendedInDeclarationOrder) {
    auto record = RecordWith({{ResourceType::Gold, 9}});
    // Reading a type the record lacks is enough to change the list: all missing types are appended
    // with it, not just Body.
    EXPECT_EQ(record->GetResource(ResourceType::Body).Count, 0);
    std::vector<ResourceType> order;
    for (const auto& entry : record->resources)
        order.push_back(entry->type);
    // Gold keeps its place at the front and is not appended again, so one stored entry grows to
    // eight.
    EXPECT_EQ(order, (std::vector<ResourceType>{ResourceType::Gold, ResourceType::Engine, ResourceType::Body,
                                                ResourceType::Weapon, ResourceType::Wheels,
                                                ResourceType::Nitro, ResourceType::None, ResourceType::Car}));
    EXPECT_EQ(record->GetResource(ResourceType::Gold).Count, 9);
}

TEST(UserResourcesModel, DuplicateEntryTheLaterOneWinsAndTheEarlierStays) {
    auto record = RecordWith({{ResourceType::Gold, 1}, {ResourceType::Gold, 50}});
    // The gain goes to the later entry, 50 + 5 = 55, while the first keeps its 1.
    record->ApplyResource(Gain(ResourceType::Gold, 5));
    EXPECT_EQ(record->GetResource(ResourceType::Gold).Count, 55);
    EXPECT_EQ(record->resources[0]->count, 1);
}

TEST(UserResourcesModel, UnknownStoredTypeIsKeptButNeverLookedUp) {
    // A value outside the enum, as stored data might hold it.
    auto record = RecordWith({{static_cast<ResourceType>(42), 5}});
    test::LogCapture log;
    const auto bogus = static_cast<ResourceType>(42);
    EXPECT_EQ(record->GetResource(bogus).Count, 0);
    record->ApplyResource(Gain(bogus, 1));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Unknown resource type 42"));
    EXPECT_EQ(record->resources[0]->count, 5);
    // The unknown entry stays and the eight known types are appended behind it, which makes nine.
    EXPECT_EQ(record->resources.size(), 9u);
}

TEST(ResourceData, TextForm) {
    // The line breaks follow the labels and not the values, so each value runs straight into the
    // next label. The text is compared exactly.
    EXPECT_EQ(ToString(ResourceData{true, ResourceType::Gold, 250}),
              "Resource : \nGoldCount : \n250Increase : \nTrue");
    // A default value is type Engine, count 0 and no increase.
    EXPECT_EQ(ToString(ResourceData{}), "Resource : \nEngineCount : \n0Increase : \nFalse");
}

} // namespace
} // namespace rr::game
