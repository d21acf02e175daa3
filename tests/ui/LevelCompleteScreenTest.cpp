/*
 * Checks the level-complete screen: how rewards are grouped, when they are credited, and what the
 * next and double buttons report. A test sets the reward configuration and the global level
 * counters, then Show builds the whole screen by hand and activates it. From there the screen runs
 * on frame time, while the fixture collects completion messages and state changes. Values must be
 * set before Show, because the screen works its rewards out from them once shown.
 */
#include "gameplay/level/GameplayController.h"
#include "platform/core/Time.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/render/Animator.h"
#include "platform/ui/Text.h"
#include "tests/ui/LevelScreensFixture.h"
#include "ui/level/LevelCompleteUiView.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <vector>

namespace rr::ui {
namespace {

using game::ResourceType;
using gameplay::GameplayController;
using platform::GameObject;
using platform::Ref;
using platform::fsm::GlobalVariables;
using Rewards = LevelCompleteHandler::Rewards;

class LevelCompleteScreenTest : public fakes::LevelScreensFixture {
protected:
    // The level's counters as the level controller left them.
    static void Counters(std::int32_t zombies, std::int32_t saved) {
        // The counters are process-wide variables, so a test sets them afresh before each screen
        // whose amounts it checks.
        GlobalVariables::SetInt(GameplayController::LevelZombie, zombies);
        GlobalVariables::SetInt(GameplayController::LevelSavedPeoples, saved);
        // One more than the saved number, so the people counter and the saved counter differ and a
        // screen reading the wrong one would pay a different amount.
        GlobalVariables::SetInt(GameplayController::LevelCounterPeoples, saved + 1);
    }
    // Level 1 pays 100 gold; each survivor 10 gold and an engine part; 2 gold per zombie.
    void DefaultRewards() {
        manager->rewards->goldPerZombie = 2.0f;
        // The option spans 1 to 5, which covers the level played with no completed levels; the
        // case with 9 completed falls outside it and gets no level reward.
        manager->rewards->levelRewardsOptions = {fakes::FixedOption(1, 5, {{ResourceType::Gold, 100}})};
        manager->rewards->perSurvivorRewardsOptions = {
            fakes::FixedOption(1, 5, {{ResourceType::Gold, 10}, {ResourceType::Engine, 1}})};
    }
    // The screen as the level scene holds it, shown at once.
    Ref<LevelCompleteUiView> Show() {
        auto screen = MakeScreen("Complete");
        auto view = screen->AddComponent<LevelCompleteUiView>();
        view->buttonNextOn = MakeButton("Next", screen->transform(), {0, -600, 0});
        view->doubleReward = MakeButton("Double", screen->transform(), {0, -300, 0});
        auto& h = view->handler;
        h.doubleRewardsButton = view->doubleReward;
        for (const char* name : {"Zombies", "Survivors", "Level"}) {
            // The parent is picked by the first letter of its name: Z for zombies, S for
            // survivors, anything else for the level. A new group would need its own branch here.
            auto parent = GameObject::Create(name);
            parent->transform().SetParent(&screen->transform(), false);
            (name[0] == 'Z' ? h.zombiesRewardsParent : name[0] == 'S' ? h.survivorsRewardsParent : h.levelRewardsParent) =
                Ref<platform::Transform>(&parent->transform());
        }
        auto icon = GameObject::Create("Icon");
        // A template stays inactive so that only copies made from it appear; the particle below
        // follows the same rule.
        icon->SetActive(false);
        icon->AddComponent<platform::Animator>();
        // Again the first letter decides: "Image" gets the picture and "Count" gets the text that
        // shows the amount.
        for (const char* child : {"Image", "Count"}) {
            auto c = GameObject::Create(child);
            c->transform().SetParent(&icon->transform(), false);
            if (child[0] == 'I') c->AddComponent<platform::Image>(); else c->AddComponent<platform::Text>();
        }
        h.resourceIconTemplate = icon;
        auto particle = GameObject::Create("Particle");
        particle->SetActive(false);
        particle->AddComponent<platform::Image>();
        h.resourceParticleTemplate = particle;
        auto target = GameObject::Create("Target");
        target->transform().SetParent(&screen->transform(), false);
        for (const auto type : {ResourceType::Gold, ResourceType::Engine})
            h.resourceSprites.push_back({type, platform::Sprite::Create(std::string(game::ToString(type)))});
        // Gold and engine parts share one destination, so a single target object serves both kinds
        // of flight.
        h.moveParticlesTo.push_back({{ResourceType::Gold, ResourceType::Engine}, Ref<platform::Transform>(&target->transform())});
        auto flights = GameObject::Create("Flights");
        flights->transform().SetParent(&screen->transform(), false);
        h.canvasObjectParticle = flights->AddComponent<CanvasObjectParticle>();
        // Activation comes last, because the view starts on it and needs the buttons, parents,
        // templates and flight canvas already in place. The single frame lets that start happen.
        screen->SetActive(true);
        StepFrames(1);
        return view;
    }
    static std::map<ResourceType, std::int32_t> Amounts(const Rewards& r) { return {r.begin(), r.end()}; }
};

// Three kills at 0.5 gold make 1.5, cut to 1. Two survivors at 10 gold and one engine part each
// make 20 gold and 2 parts, while four kills at 2 gold make 8. With no kills the zombie group
// still lists gold with a zero amount, but an empty survivor or level group lists nothing.
TEST_F(LevelCompleteScreenTest, TheThreeGroupsFollowTheKillsTheSurvivorsAndTheLevelsRoll) {
    struct Case {
        const char* name;
        float goldPerZombie;
        std::int32_t zombies;
        std::int32_t saved;
        std::int32_t completedLevels;
        Rewards zombie;
        Rewards survivors;
        Rewards level;
    };
    const Case cases[] = {
        {"half a gold per zombie, cut", 0.5f, 3, 0, 0, {{ResourceType::Gold, 1}}, {}, {{ResourceType::Gold, 100}}},
        {"no kill still shows a gold entry", 2.0f, 0, 0, 0, {{ResourceType::Gold, 0}}, {}, {{ResourceType::Gold, 100}}},
        {"survivors add up per type", 2.0f, 4, 2, 0, {{ResourceType::Gold, 8}},
         {{ResourceType::Engine, 2}, {ResourceType::Gold, 20}}, {{ResourceType::Gold, 100}}},
        {"a level no option covers rolls nothing", 2.0f, 1, 0, 9, {{ResourceType::Gold, 2}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restored in every round, because the next line overwrites the gold per zombie.
        DefaultRewards();
        manager->rewards->goldPerZombie = c.goldPerZombie;
        manager->progress->counter.SetValue(c.completedLevels);
        Counters(c.zombies, c.saved);
        auto view = Show();
        const auto& h = view->handler;
        EXPECT_EQ(h.GroupRewards(LevelCompleteHandler::ZombieGroup), c.zombie);
        EXPECT_EQ(h.GroupRewards(LevelCompleteHandler::SurvivorsGroup), c.survivors);
        EXPECT_EQ(h.GroupRewards(LevelCompleteHandler::LevelGroup), c.level);
        // One icon per type shown, each counting up.
        EXPECT_EQ(h.zombiesRewardsParent->childCount(), c.zombie.size());
        EXPECT_EQ(h.survivorsRewardsParent->childCount(), c.survivors.size());
        EXPECT_EQ(h.levelRewardsParent->childCount(), c.level.size());
        // The old screen is removed and one frame passes, so that the next case starts with a
        // screen of its own.
        platform::Destroy(Ref<GameObject>(&view->gameObject()));
        StepFrames(1);
    }
}

TEST_F(LevelCompleteScreenTest, EachGroupIsCreditedOnItsOwnTimeline) {
    DefaultRewards();
    // Frames of 20 ms are fine enough for the samples, which sit 60 ms before and after each
    // credit.
    SetFrameDelta(0.02);
    Counters(3, 1);
    // Taken before Show, which itself runs a frame; the timeline counts from the screen's start
    // and not from Show's return.
    const double shown = platform::Time::time();
    Show();
    // (time since the screen started, gold held): zombies 6 at 1.4 s, the survivor 10 at 2.8 s,
    // the level's 100 at 4.2 s.
    const std::vector<std::pair<double, std::int32_t>> timeline = {
        {1.34, 0}, {1.46, 6}, {2.74, 6}, {2.86, 16}, {4.14, 16}, {4.26, 116}, {8.0, 116}};
    for (const auto& [at, gold] : timeline) {
        // Steps by the difference between the target and the time really elapsed, so rounding in
        // one step does not build up over the list.
        StepSeconds(at - (platform::Time::time() - shown));
        EXPECT_EQ(Held(ResourceType::Gold), gold) << "at " << at;
    }
    EXPECT_EQ(Held(ResourceType::Engine), 1);
    EXPECT_TRUE(completions.empty()) << "only the next button reports";
}

// At 1.6 s the zombies' 6 gold is in and 110 is still due. Pressing next must credit that
// remainder before the message goes out, so a receiver already sees 116.
TEST_F(LevelCompleteScreenTest, NextReportsOnceAfterCreditingWhatWasStillDue) {
    DefaultRewards();
    Counters(3, 1);
    auto view = Show();
    StepSeconds(1.6);
    ASSERT_EQ(Held(ResourceType::Gold), 6);
    std::vector<std::int32_t> goldAtReport;
    watches.push_back(platform::rx::MessageBroker::Default().Receive<game::LevelCompleteMessage>().Subscribe(
        [&](const game::LevelCompleteMessage&) { goldAtReport.push_back(Held(ResourceType::Gold)); }));
    // Two presses in the same frame and a third five seconds later must still produce one report.
    view->buttonNextOn->Click();
    view->buttonNextOn->Click();
    StepSeconds(5.0);
    view->buttonNextOn->Click();

    // False marks a completion without doubling.
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_EQ(goldAtReport, std::vector<std::int32_t>{116});
    EXPECT_EQ(Held(ResourceType::Gold), 116) << "nothing is credited twice";
    // Without doubling, the screen requests no gameplay state; the doubled run below expects End.
    EXPECT_TRUE(states.empty());
}

// Doubling pays the flagged groups a second time: 6 for zombies and 100 for the level on top of
// the normal 116, making 222 gold.
TEST_F(LevelCompleteScreenTest, TheDoubledRewardPaysTheFlaggedGroupsOnceWithOneCompletion) {
    DefaultRewards();
    // The flags are in group order: zombies, survivors, level. Leaving the middle one off shows
    // that the groups are handled separately.
    manager->rewards->doubleSettings = {true, false, true};
    Counters(3, 1);
    auto view = Show();
    // Still ahead of the first credit at 1.4 s, so the extra payment arrives while the normal ones
    // are pending.
    StepSeconds(0.5);
    view->doubleReward->Click();
    // The simulated advertisement pays at once and closes 2 s later; presses meanwhile do nothing.
    view->buttonNextOn->Click();
    view->doubleReward->Click();
    // Longer than the advertisement's 2 s, so the screen is past it; the ignored presses must have
    // left no completion behind.
    StepSeconds(2.5);
    EXPECT_TRUE(view->isRewardDoubled);
    EXPECT_FALSE(view->doubleReward->gameObject().activeSelf());
    EXPECT_TRUE(completions.empty());
    // Another request's advertisement pays this screen nothing.
    manager->ads->ShowRewardedCommand().Execute("CompleteScreen");
    StepSeconds(5.0);
    view->buttonNextOn->Click();

    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(states, std::vector<gameplay::GameplayState>{gameplay::GameplayState::End});
    // 6 + 10 + 100 once, zombies and level again; the survivors' group is not flagged.
    EXPECT_EQ(Held(ResourceType::Gold), 116 + 6 + 100);
    // The engine part comes from the survivors' group, which is not doubled, so the count stays at
    // one.
    EXPECT_EQ(Held(ResourceType::Engine), 1);
}

// The level being played is one more than the completed count: with a start level of 5, three
// completed hides the button and four completed shows it. The two 64-bit extremes check that the
// comparison holds at the ends of the range, where careless arithmetic would overflow.
TEST_F(LevelCompleteScreenTest, TheDoubleButtonWaitsForTheRemoteStartLevel) {
    struct Case {
        std::int64_t startLevel;
        std::int32_t completed;
        bool shown;
    };
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const Case cases[] = {{0, 0, true}, {5, 3, false}, {5, 4, true}, {kMax, 1000, false}, {kMin, 0, true}};
    DefaultRewards();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startLevel << " / " << c.completed);
        // Both values are set before the screen is built, and each case gets a new screen, so no
        // visibility carries over from the previous one.
        manager->profile->remoteModel->doubleRewardEnabledLevel.SetValue(c.startLevel);
        manager->progress->counter.SetValue(c.completed);
        auto view = Show();
        EXPECT_EQ(view->doubleReward->gameObject().activeSelf(), c.shown);
        platform::Destroy(Ref<GameObject>(&view->gameObject()));
        StepFrames(1);
    }
}

} // namespace
} // namespace rr::ui
