/*
 * Drives the level-failed screen through its buttons and a scripted ads service, and turns what it
 * publishes on the default message bus into short strings in `heard`. Because all watchers append
 * to that one list, comparing it checks both which messages went out and in what order. A test
 * puts a vehicle in the static PlayerCar slot, calls Show(), clicks, then pushes ad statuses
 * through the manager's `scriptedAds`. The vehicle has to be there first, since the screen reads
 * its revive count to decide on the offer.
 */
#include "game/ads/AdsMessages.h"
#include "gameplay/health/HealthMessages.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "tests/ui/LevelScreensFixture.h"
#include "ui/level/LevelFailedUiView.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace rr::ui {
namespace {

using game::AdsStatus;
using platform::GameObject;
using platform::Ref;
using platform::rx::MessageBroker;

class LevelFailedScreenTest : public fakes::LevelScreensFixture {
protected:
    // The base SetUp creates `manager`, so it has to run first. The scripted service is set before
    // a screen exists, because the manager picks its ads service at the moment it is asked. The
    // subscriptions go into the fixture's `watches`, which its TearDown disposes.
    void SetUp() override {
        LevelScreensFixture::SetUp();
        manager->scriptedAds = std::make_shared<fakes::ScriptedAds>();
        auto& bus = MessageBroker::Default();
        watches.push_back(bus.Receive<game::RewardedAdInfoMessage>().Subscribe(
            [this](const game::RewardedAdInfoMessage&) { heard.push_back("rewarded info"); }));
        watches.push_back(bus.Receive<gameplay::HealthInfluenceMessage>().Subscribe(
            [this](const gameplay::HealthInfluenceMessage& m) {
                // All four conditions must hold for the entry to appear; a message that differs in
                // one of them leaves "full health" out, and the comparison with `revival` fails.
                if (m.identificator == 1 && m.canRevive && m.procents && m.influence == 1.0f) heard.push_back("full health");
            }));
        // std::to_string writes six decimals, so a length of 3 becomes "immortal 3.000000", the
        // spelling `revival` uses.
        watches.push_back(bus.Receive<gameplay::ImmortalityMessage>().Subscribe(
            [this](const gameplay::ImmortalityMessage& m) { heard.push_back("immortal " + std::to_string(m.timeLength)); }));
        watches.push_back(bus.Receive<gameplay::ActivateGameplayStateMessage>().Subscribe(
            [this](const gameplay::ActivateGameplayStateMessage& m) {
                if (m.GameplayState == gameplay::GameplayState::Info) heard.push_back("info");
            }));
        watches.push_back(bus.Receive<game::ActivateGameStateMessage>().Subscribe(
            [this](const game::ActivateGameStateMessage& m) {
                if (m.State == game::GameState::Menu) heard.push_back("menu");
            }));
        watches.push_back(bus.Receive<gameplay::LevelFailedInfoMessage>().Subscribe(
            [this](const gameplay::LevelFailedInfoMessage&) { heard.push_back("failure report"); }));
        watches.push_back(bus.Receive<game::ShowInterstitialMessage>().Subscribe(
            [this](const game::ShowInterstitialMessage& m) { heard.push_back("interstitial " + m.Placement); }));
    }
    void TearDown() override {
        // The slot is static and would carry this test's car into the next one, so it is emptied
        // while the engine is still up.
        gameplay::PlayerCar::instance().SetValue({});
        LevelScreensFixture::TearDown();
    }
    // A dead vehicle that has been revived `revivals` times (its object never runs).
    void Vehicle(std::int32_t revivals) {
        auto go = GameObject::Create("Car");
        go->SetActive(false);
        auto car = go->AddComponent<gameplay::PlayerCar>();
        car->ReviveCounter = revivals;
        // The slot is filled by hand, as the car's object stays inactive. A later call points it
        // at a new car, which starts with its own count.
        gameplay::PlayerCar::instance().SetValue(car);
    }
    Ref<LevelFailedUiView> Show() {
        auto screen = MakeScreen("Failed");
        auto view = screen->AddComponent<LevelFailedUiView>();
        view->reviveButton = MakeButton("Revive", screen->transform(), {0, -300, 0});
        view->moveToMenuButton = MakeButton("Menu", screen->transform(), {0, -600, 0});
        // Activation comes last so that the view starts with both buttons assigned.
        screen->SetActive(true);
        return view;
    }
    static bool ReviveShown(const LevelFailedUiView& view) { return view.reviveButton->gameObject().activeSelf(); }
    std::vector<std::string> heard;
    // The exact entries of one granted revival, in publishing order. A second grant would double
    // the list and fail the comparison.
    const std::vector<std::string> revival = {"rewarded info", "full health", "immortal 3.000000", "info"};
};

TEST_F(LevelFailedScreenTest, TheReviveOfferFollowsTheRemoteLimitAndStartLevel) {
    struct Case {
        std::int64_t limit;
        std::int64_t startLevel;
        std::int32_t revivals;
        std::int32_t completed;
        bool shown;
    };
    // 4294967296 cut down to 32 bits is 0, so a limit narrowed on the way would hide the offer.
    // Kept whole, it is still above the largest revive count, 2147483647.
    constexpr std::int64_t kAbove32Bits = std::int64_t{1} << 32;
    // The offer is expected while revivals < limit and the level being played, completed + 1, has
    // reached startLevel. With startLevel 3, one completed level means level 2 and no offer; two
    // mean level 3 and an offer. The smallest 64-bit start level would overflow if anything were
    // subtracted from it.
    const Case cases[] = {
        {1, 0, 0, 0, true},  {1, 0, 1, 0, false}, {0, 0, 0, 5, false},
        {kAbove32Bits, 0, std::numeric_limits<std::int32_t>::max(), 0, true},
        {1, 3, 0, 1, false}, {1, 3, 0, 2, true},  {1, std::numeric_limits<std::int64_t>::min(), 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.startLevel << " " << c.revivals << " " << c.completed);
        manager->profile->remoteModel->levelReviveLimit.SetValue(c.limit);
        manager->profile->remoteModel->activateReviveAtLevel.SetValue(c.startLevel);
        manager->progress->counter.SetValue(c.completed);
        Vehicle(c.revivals);
        auto view = Show();
        EXPECT_EQ(ReviveShown(*view), c.shown);
        // Each case gets a new view; the old one is destroyed and a frame stepped so that it does
        // not react to the next case's settings.
        platform::Destroy(Ref<GameObject>(&view->gameObject()));
        StepFrames(1);
    }
}

TEST_F(LevelFailedScreenTest, ARevivalNeedsTheRewardAndTheCloseInEitherOrder) {
    struct Case {
        const char* name;
        std::vector<AdsStatus> statuses;
        bool revived;
    };
    // A failure ends the attempt: the reward and close that follow it in the last case must grant
    // nothing.
    const Case cases[] = {
        {"rewarded, then closed", {AdsStatus::Open, AdsStatus::Rewarded, AdsStatus::Closed}, true},
        {"closed, then rewarded", {AdsStatus::Closed, AdsStatus::Rewarded}, true},
        {"closed without reward", {AdsStatus::Open, AdsStatus::Closed}, false},
        {"failed", {AdsStatus::Failed, AdsStatus::Rewarded, AdsStatus::Closed}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        Vehicle(0);
        auto view = Show();
        auto& ads = *manager->scriptedAds;
        std::vector<std::string> asked;
        auto watch = ads.showRewarded.Subscribe([&](const std::string& p) { asked.push_back(p); });
        view->reviveButton->Click();
        // The offer disappears on the click itself, before any status arrives.
        EXPECT_FALSE(ReviveShown(*view));
        EXPECT_EQ(asked, std::vector<std::string>{"DeathScreen"});
        // A reward for another placement must not count. If it did, "closed without reward" would
        // hold both halves after its Closed and revive.
        ads.Send(AdsStatus::Rewarded, "CompleteScreen");
        for (const auto status : c.statuses) ads.Send(status, "DeathScreen");
        if (c.revived) {
            // Nothing more after the grant.
            ads.Send(AdsStatus::Rewarded, "DeathScreen");
            ads.Send(AdsStatus::Closed, "DeathScreen");
        }
        EXPECT_EQ(heard, c.revived ? revival : std::vector<std::string>{});
        // The subscription captures `asked` by reference while the ads service outlives this pass,
        // so it is disposed before `asked` goes out of scope.
        watch->Dispose();
        platform::Destroy(Ref<GameObject>(&view->gameObject()));
        StepFrames(1);
    }
}

TEST_F(LevelFailedScreenTest, ShowingTheScreenAgainStartsAfresh) {
    Vehicle(0);
    auto view = Show();
    auto& ads = *manager->scriptedAds;
    view->reviveButton->Click();
    ads.Send(AdsStatus::Rewarded, "DeathScreen");
    // Hidden before the close: that wait is over.
    view->gameObject().SetActive(false);
    // The reward came while the screen was shown but the close comes while it is hidden, so the
    // two do not add up to a revival.
    ads.Send(AdsStatus::Closed, "DeathScreen");
    EXPECT_TRUE(heard.empty());

    view->gameObject().SetActive(true);
    EXPECT_TRUE(ReviveShown(*view));
    // The button follows availability while the screen is open, in both directions.
    ads.rewardedAvailable.SetValue(false);
    EXPECT_FALSE(view->reviveButton->IsInteractable());
    ads.rewardedAvailable.SetValue(true);
    view->reviveButton->Click();
    // The second showing needs its own click and its own pair of statuses, and grants exactly
    // once.
    ads.Send(AdsStatus::Closed, "DeathScreen");
    ads.Send(AdsStatus::Rewarded, "DeathScreen");
    EXPECT_EQ(heard, revival);
}

TEST_F(LevelFailedScreenTest, TheMenuButtonActsOnceAndAMissingVehicleRevivesNothing) {
    Vehicle(0);
    auto view = Show();
    view->reviveButton->Click();
    // The car goes away after the click, so the offer was valid when taken and only the grant
    // finds the slot empty.
    gameplay::PlayerCar::instance().SetValue({});
    // Clearing the log here makes the count below cover just the grant, which must report one
    // error and publish nothing.
    log.Clear();
    manager->scriptedAds->Send(AdsStatus::Rewarded, "DeathScreen");
    manager->scriptedAds->Send(AdsStatus::Closed, "DeathScreen");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);

    view->moveToMenuButton->Click();
    view->moveToMenuButton->Click();
    // The second click adds no entries. The interstitial is requested before the report and the
    // menu change, even though the scripted service says none is available. The extra parentheses
    // keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial DeathScreen", "failure report", "menu"}));
}

} // namespace
} // namespace rr::ui
