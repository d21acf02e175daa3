/*
 * Checks the garage's upgrade panel: what its part lines show, and what happens when a line's
 * button is pressed. A press is apply.Execute() on the line's upgradeCommand; a step that succeeds
 * is published through panel->Upgrade() and collected in `steps`. Most tests go through Bind,
 * which adds the binder and a fake selector, while two build the panel without it to look at the
 * lines or a refusal alone. Refreshes share a short time window, so tests let 0.2 seconds pass
 * before an action whose immediate effect matters.
 */
#include "framework/lifetime/LifeTimeDefinition.h"
#include "tests/support/StubVehiclesController.h"
#include "tests/ui/GarageFixture.h"
#include "ui/garage/UpgradePanelBinder.h"
#include "ui/menu/MainMenuTapToPlayStateController.h"
#include "ui/resources/ResourceUiModel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::ui {
namespace {

using game::AdsStatus;
using game::UpgradeStatus;
using T = game::VehicleItemType;

class UpgradePanelTest : public test::GarageFixture {
protected:
    void TearDown() override {
        // Ends the recording callback, which captures this fixture, before the base class and the
        // members go.
        lifeTime.Terminate();
        GarageFixture::TearDown();
    }
    // Call once per test and before any press: steps taken before RecordSteps subscribes are not
    // recorded.
    void Bind() {
        BuildPanel();
        selector = platform::GameObject::Create("Selector")->AddComponent<fakes::FakeSelector>();
        UpgradePanelBinder(panel, windows, offer, wallet, vehicles, selector).Bind(lifeTime.LifeTime());
        RecordSteps();
    }
    // Listens to whichever panel is current, so a test that replaces `panel` has to call this
    // after the replacement.
    void RecordSteps() {
        lifeTime.LifeTime()->AddDispose(panel->Upgrade().Subscribe([this](const UpgradeData& step) { steps.push_back(step); }));
    }
    static std::int32_t CostOf(const UpgradeItemUiModel& line) {
        const auto& cost = *line.upgradeCommand->cost;
        // -1 stands for a line without any cost, as on a finished part, and cannot be mistaken for
        // a price of 0.
        return cost.Count() == 0 ? -1 : cost[0]->Amount().Value();
    }

    framework::LifeTimeDefinition lifeTime;
    // Built from null collaborators, which is enough here: the test bodies just call ActivateState
    // on it to signal a window change.
    std::shared_ptr<MainMenuTapToPlayStateController> windows =
        std::make_shared<MainMenuTapToPlayStateController>(nullptr, nullptr, nullptr, nullptr, nullptr);
    platform::Ref<fakes::FakeSelector> selector;
    std::vector<UpgradeData> steps;
};

// The shown values are shifted from the stored ones. Stored level 1 reads "2 LVL", and `step` is
// the index of the last filled segment: 2 steps bought give 1, none give -1. The last level has no
// steps left, so its count is 0 and its cost is -1.
TEST_F(UpgradePanelTest, EachLineShowsItsPartsLevelStepsCostAndStatus) {
    struct Case {
        const char* name;
        std::int32_t level, progress, gold;
        const char* text;
        std::int32_t step, count, cost;
        UpgradeStatus status;
    };
    const Case cases[] = {
        {"new part, no gold", 0, 0, 0, "1 LVL", -1, 3, 10, UpgradeStatus::UpgradeLocked},
        {"two of three steps bought", 1, 2, 50, "2 LVL", 1, 3, 10, UpgradeStatus::UpgradeAvailable},
        {"last level", 2, 0, 50, "3 LVL", -1, 0, -1, UpgradeStatus::UpgradeMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPart(T::Engine, c.level, c.progress);
        // Gold(n) adds to the balance, so the difference is passed: from 0 to 50 it adds 50, and
        // from 50 to 50 it adds 0.
        Gold(c.gold - Gold());
        // Comes after the part and the gold are set, since the lines are read right after
        // building, with no time stepped.
        BuildPanel();
        ASSERT_EQ(panelModel->Count(), 4u);
        const auto& engine = Line(0);
        EXPECT_EQ(engine.description.Value(), c.text);
        EXPECT_EQ(engine.progress.Value(), c.step);
        EXPECT_EQ(engine.maxProgress.Value(), c.count);
        EXPECT_EQ(engine.maxLevel.Value(), 3);
        EXPECT_EQ(CostOf(engine), c.cost);
        EXPECT_EQ(engine.upgradeCommand->status.Value(), c.status);
        // Drops the panel before the next round builds another. The lines stay readable after the
        // loop, as they belong to panelModel.
        panel.reset();
    }
    // The one-level weapon is at its top from the start.
    EXPECT_EQ(Line(2).upgradeCommand->status.Value(), UpgradeStatus::UpgradeMax);
    EXPECT_TRUE(panelModel->isUnlocked.Value());
}

TEST_F(UpgradePanelTest, APaidStepFillsTheBarAtOnceAndTheLineEndsOnTheStateAfterIt) {
    Gold(100);
    // Two of the level's three steps are bought, so the next press finishes the level: the part
    // goes from {0, 2} to {1, 0}.
    SetPart(T::Engine, 0, 2);
    Bind();
    // Lets the window opened by binding run out, so the refresh caused by the press is not mixed
    // with the first one.
    StepSeconds(0.2);

    Line(0).upgradeCommand->apply.Execute();
    EXPECT_EQ(Gold(), 90);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], (UpgradeData{kOwned, T::Engine, UpgradeType::Resource}));
    EXPECT_EQ(vehicles->GetVehicleUpgrades(kOwned, T::Engine), (game::VehicleUpgradeModel{T::Engine, 1, 0}));

    // The refresh raised by the spending read the part before the step; the window's end shows it.
    StepSeconds(0.15);
    EXPECT_EQ(Line(0).level.Value(), 1);
    EXPECT_EQ(Line(0).description.Value(), "2 LVL");
    EXPECT_EQ(Line(0).progress.Value(), -1);
}

TEST_F(UpgradePanelTest, AFailedPaidStepPublishesNothingAndKeepsTheAdvancedBarUntilTheNextRefresh) {
    // Reports the upgrade as available but refuses to apply it. That takes the press down the paid
    // path with an empty wallet and makes it fail at the last moment.
    struct Refusing final : rr::test::StubVehiclesController {
        std::shared_ptr<game::IVehicleUpgradeData> table =
            game::test::MakeTable({{T::Engine, {3, 3}}});
        std::shared_ptr<game::IVehicleUpgradeData> GetUpgrades(std::int32_t) override { return table; }
        game::UpgradeStatus GetUpgradeStatus(std::int32_t, game::VehicleItemType) override {
            return UpgradeStatus::UpgradeAvailable;
        }
        bool TryApplyUpgradeStep(std::int32_t, game::VehicleItemType, bool) override { return false; }
    };
    auto refusing = std::make_shared<Refusing>();
    panel = std::make_shared<UpgradePanelUiController>(panelModel, ads, offer, wallet, refusing, nullptr);
    RecordSteps();
    Line(0).upgradeCommand->apply.Execute();
    EXPECT_TRUE(steps.empty());
    // The bar moved from -1 to 0 before the answer was known, and the refusal by itself does not
    // move it back.
    EXPECT_EQ(Line(0).progress.Value(), 0);
    StepSeconds(0.2);
    // The id does not matter here, as the controller above returns the same table for any vehicle.
    panel->UpdateCommand().Execute(0);
    EXPECT_EQ(Line(0).progress.Value(), -1);
}

// One run of an advertisement: the statuses are sent in order, `wantSteps` is how many free steps
// they must yield, and `waitEnds` tells whether the panel has stopped waiting afterwards.
struct RewardCase {
    const char* name;
    std::vector<std::pair<AdsStatus, std::string>> statuses;
    int wantSteps;
    bool waitEnds;
};

// The placement the panel names in its request. A status carrying another placement must leave the
// wait alone.
const std::string kOwn = "UpgradeButtonMenu";

class FreeStepTest : public UpgradePanelTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(FreeStepTest, IsGrantedOnlyByTheRewardOfItsOwnRequestAndOnlyOnce) {
    const auto& c = GetParam();
    Bind();
    OpenOffer();
    StepSeconds(0.2);
    for (std::size_t i : {0u, 1u, 3u})
        EXPECT_EQ(Line(i).upgradeCommand->status.Value(), UpgradeStatus::UpgradeAds) << i;
    EXPECT_EQ(Line(2).upgradeCommand->status.Value(), UpgradeStatus::UpgradeMax);

    std::vector<std::string> requests;
    auto shown = ads->showRewarded.Subscribe([&requests](const std::string& p) { requests.push_back(p); });
    // The press asks for an advertisement and grants nothing yet; the step depends on the statuses
    // sent below.
    Line(1).upgradeCommand->apply.Execute();
    EXPECT_EQ(requests, std::vector<std::string>{kOwn});
    EXPECT_TRUE(panel->IsWaitingForReward());
    for (const auto& [status, placement] : c.statuses) ads->Send(status, placement);
    shown->Dispose();

    EXPECT_EQ(static_cast<int>(steps.size()), c.wantSteps);
    // Body starts with no steps, so its progress equals the number of steps granted.
    EXPECT_EQ(vehicles->GetVehicleUpgrades(kOwned, T::Body).Porgress, c.wantSteps);
    EXPECT_EQ(panel->IsWaitingForReward(), !c.waitEnds);
    EXPECT_EQ(Gold(), 0) << "a free step costs nothing";
    if (c.wantSteps == 1) {
        EXPECT_EQ(steps[0], (UpgradeData{kOwned, T::Body, UpgradeType::Ads}));
        EXPECT_FALSE(offer->IsUpgradeActive().Value()) << "the offer is completed";
        StepSeconds(0.2);
        EXPECT_EQ(Line(1).progress.Value(), 0) << "the line ends on the step";
        // With the offer used up the line is priced again, and 0 gold cannot pay for it.
        EXPECT_EQ(Line(1).upgradeCommand->status.Value(), UpgradeStatus::UpgradeLocked);
    }
}

// A reward counts while the panel waits. Rewarded, Failed or Closed under its own placement ends
// the wait, so a reward that follows gives nothing; Open does not end it. The names become test
// names, which GoogleTest limits to letters, digits and underscores and requires to be unique.
INSTANTIATE_TEST_SUITE_P(
    Statuses, FreeStepTest,
    ::testing::Values(
        RewardCase{"watched", {{AdsStatus::Open, kOwn}, {AdsStatus::Rewarded, kOwn}, {AdsStatus::Closed, kOwn}}, 1, true},
        RewardCase{"rewardedTwice", {{AdsStatus::Rewarded, kOwn}, {AdsStatus::Rewarded, kOwn}}, 1, true},
        RewardCase{"failedThenLateReward", {{AdsStatus::Failed, kOwn}, {AdsStatus::Rewarded, kOwn}}, 0, true},
        RewardCase{"closedEarlyThenLateReward", {{AdsStatus::Closed, kOwn}, {AdsStatus::Rewarded, kOwn}}, 0, true},
        RewardCase{"anotherScreensAdvertisement",
                   {{AdsStatus::Rewarded, "CompleteScreen"}, {AdsStatus::Closed, "CompleteScreen"}}, 0, false}),
    [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST_F(UpgradePanelTest, RefreshesInsideTheWindowEndOnTheLastOneAskedFor) {
    Bind();
    StepSeconds(0.2);
    record->vehicles.push_back(std::make_shared<game::UserVehicleModel>());
    record->vehicles.back()->id = kForSale;

    // Two requests within one window: the first is carried out immediately, the second is held and
    // applied when the window closes.
    panel->UpdateCommand().Execute(kOwned);
    panel->UpdateCommand().Execute(kForSale);
    EXPECT_EQ(panel->ActiveVehicleId(), kOwned) << "the first runs at once";
    StepSeconds(0.15);
    EXPECT_EQ(panel->ActiveVehicleId(), kForSale) << "the last runs at the window's end";
    // A vehicle of fewer parts leaves the lines beyond its own as they were.
    ASSERT_EQ(panelModel->Count(), 4u);
    EXPECT_EQ(Line(3).type.Value(), T::Wheels);
    EXPECT_EQ(Line(1).maxLevel.Value(), 2);
}

TEST_F(UpgradePanelTest, TheBinderFollowsTheSelectorAndTheWindowsAndShowsWhetherTheVehicleIsOwned) {
    Bind();
    StepSeconds(0.2);
    // The record does not own this vehicle, so the panel switches to it but reports it as locked.
    selector->vehicle.SetValue(map->vehicles[1]);
    StepSeconds(0.2);
    EXPECT_EQ(panel->ActiveVehicleId(), kForSale);
    EXPECT_FALSE(panelModel->isUnlocked.Value());

    // The selector still points at the vehicle for sale, so the return to kOwned comes from the
    // window change alone.
    windows->ActivateState(MainMenuState::Garage);
    StepSeconds(0.2);
    EXPECT_EQ(panel->ActiveVehicleId(), kOwned) << "a window change shows the active vehicle";
    EXPECT_TRUE(panelModel->isUnlocked.Value());
}

TEST_F(UpgradePanelTest, ALockedOrFinishedPartsButtonOnlyRefreshes) {
    Bind();
    StepSeconds(0.2);
    const std::int32_t before = vehicles->UpgradeLevel().Value();
    Line(2).upgradeCommand->apply.Execute();
    Line(0).upgradeCommand->apply.Execute();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(vehicles->UpgradeLevel().Value(), before);
}

} // namespace
} // namespace rr::ui
