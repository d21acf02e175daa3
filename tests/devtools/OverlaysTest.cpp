/*
 * Steps the debug overlays through a simulated engine and checks what they leave in the scene:
 * label texts, active flags and playback state. Each test builds its objects by hand, sets the
 * overlay's public fields and then advances frames or seconds, because the overlays do their work
 * while time is stepped. Some state lives in statics, such as the visible zombie count and the
 * animator cache, so the tests set or read it through the class.
 */
#include "content/GameContent.h"
#include "devtools/overlays/DebugModeBehaviour.h"
#include "devtools/overlays/FPS.h"
#include "devtools/overlays/TimeCounter.h"
#include "devtools/overlays/VertexAnimationGroup.h"
#include "devtools/overlays/ZombieAnimatorTest.h"
#include "devtools/overlays/ZombiesCounter.h"
#include "gameplay/zombies/AbstractZombie.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/MeshAnimationPlayer.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::devtools {
namespace {

using platform::GameObject;
using platform::Ref;

class OverlaysTest : public test::EngineFixture {
protected:
    // The text component goes on first, so an overlay that looks for its label as it wakes finds
    // one.
    template <class T>
    Ref<T> WithLabel(const char* name) {
        auto object = GameObject::Create(name);
        object->AddComponent<platform::Text>();
        return object->AddComponent<T>();
    }
    static std::string Label(const platform::Component& c) { return c.GetComponent<platform::Text>()->text(); }
};

TEST_F(OverlaysTest, TheTimeCounterShowsWholeSecondsAndPausesTheEditorOnceAtItsStop) {
    SetFrameDelta(0.1);
    auto counter = WithLabel<TimeCounter>("Time");
    counter->timeStop = 5.0f;
    // With steps of 0.1 s the clock stands near 4.95, so a label of 4 shows that the seconds are
    // cut off, not rounded to 5.
    StepSeconds(4.95);
    EXPECT_EQ(Label(*counter), "TIME: 4s");
    EXPECT_FALSE(platform::Application::isEditorPaused());
    StepSeconds(1.0);
    EXPECT_TRUE(counter->pause);
    EXPECT_TRUE(platform::Application::isEditorPaused());
    const std::string frozen = Label(*counter);
    StepSeconds(3.0);
    EXPECT_EQ(Label(*counter), frozen);

    // Without a stop it counts on and never pauses.
    platform::Engine::Reset();
    auto endless = WithLabel<TimeCounter>("Endless");
    StepSeconds(30.0);
    EXPECT_FALSE(endless->stopGame);
    EXPECT_FALSE(platform::Application::isEditorPaused());
    // Adding up many frame deltas can end just under 30, and cutting off the fraction then gives
    // 29, so both labels are accepted.
    EXPECT_TRUE(Label(*endless) == "TIME: 29s" || Label(*endless) == "TIME: 30s") << Label(*endless);
}

TEST_F(OverlaysTest, TheFrameRateReadsZeroUntilItsFirstInterval) {
    auto fps = WithLabel<FPS>("FPS");
    StepFrames(1);
    EXPECT_EQ(Label(*fps), "FPS: 0.00");
    EXPECT_EQ(fps->frames, 1);
}

TEST_F(OverlaysTest, TheZombiesCounterWritesItsLabelOnlyWhenTheCountChanges) {
    // Starts from 9 because a count that was already 0 could not show the reset.
    gameplay::AbstractZombie::visibleZombies = 9;
    auto counter = WithLabel<ZombiesCounter>("Zombies");
    counter->counter = counter->GetComponent<platform::Text>();
    EXPECT_EQ(gameplay::AbstractZombie::visibleZombies, 0) << "reset when it wakes";
    gameplay::AbstractZombie::visibleZombies = 3;
    StepFrames(1);
    EXPECT_EQ(Label(*counter), "3");
    // A marker text: had the overlay written again with the count still at 3, the marker would be
    // gone.
    counter->counter->SetText("untouched");
    StepFrames(2);
    EXPECT_EQ(Label(*counter), "untouched");
    gameplay::AbstractZombie::visibleZombies = 4;
    StepFrames(1);
    EXPECT_EQ(Label(*counter), "4");
}

TEST_F(OverlaysTest, DebugObjectsShowAsForcedOrOnlyInASingleSceneBuild) {
    struct Case {
        bool forceMode, isActive, expected;
    };
    // The game's scenes make a build of more than one.
    content::GameContent::Register();
    ASSERT_GE(platform::SceneManager::sceneCountInBuildSettings(), 2);
    // Without force the target goes dark even with IsActive set, since the build holds several
    // scenes; with force it follows IsActive.
    for (const Case c : {Case{false, true, false}, Case{true, true, true}, Case{true, false, false}}) {
        auto target = GameObject::Create("Target");
        auto owner = GameObject::Create("Owner");
        auto debug = owner->AddComponent<DebugModeBehaviour>();
        debug->forceMode = c.forceMode;
        debug->IsActive = c.isActive;
        debug->target = target;
        StepFrames(1);
        EXPECT_EQ(target->activeSelf(), c.expected) << c.forceMode << c.isActive;
    }
    auto panel = GameObject::Create("Panel");
    panel->AddComponent<DebugUI>();
    StepFrames(1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(OverlaysTest, TheCrowdTestSwitchesModelsOnInBatchesOfTwenty) {
    // Frames of 0.01 s are shorter than the 0.02 s wait, so the pauses between batches show up in
    // the per-frame samples.
    SetFrameDelta(0.01);
    auto crowd = GameObject::Create("Crowd");
    for (int i = 0; i < 45; ++i) {
        auto model = GameObject::Create("Zombie");
        model->AddComponent<platform::MeshAnimationPlayer>();
        model->SetActive(false);
        model->transform().SetParent(&crowd->transform());
    }
    auto test = crowd->AddComponent<ZombieAnimatorTest>();
    std::vector<int> active;
    for (int frame = 0; frame < 12; ++frame) {
        StepFrames(1);
        int on = 0;
        for (const auto& player : test->animations)
            on += player->gameObject().activeSelf() ? 1 : 0;
        active.push_back(on);
    }
    ASSERT_EQ(test->animations.size(), 45u);
    // 20, a wait of 0.02 s, 20 more, another wait, the last 5.
    EXPECT_EQ(active.back(), 45);
    // Each plateau lasts three samples: the frame that switched the batch on and those spent
    // waiting.
    EXPECT_EQ(std::count(active.begin(), active.end(), 20), 3) << ::testing::PrintToString(active);
    EXPECT_EQ(std::count(active.begin(), active.end(), 40), 3) << ::testing::PrintToString(active);
}

TEST_F(OverlaysTest, AModelJoiningItsGroupTakesTheLeadsPlayback) {
    auto make = [](const char* name) {
        auto object = GameObject::Create(name);
        auto player = object->AddComponent<platform::MeshAnimationPlayer>();
        player->clips = {{"Walk", 2.0f, true}};
        // Switched off before the group is added, so the speeds are in place by the time
        // SetActive(true) brings the group in.
        object->SetActive(false);
        auto group = object->AddComponent<VertexAnimationGroup>();
        group->animationSpeeds = {0.8f};
        return object;
    };
    auto lead = make("Lead");
    lead->SetActive(true);
    // Half a second of play moves the lead off zero; otherwise equal clip times would prove
    // nothing, hence the check against 0 below.
    StepSeconds(0.5);
    auto follower = make("Follower");
    follower->SetActive(true);
    const auto a = lead->GetComponent<platform::MeshAnimationPlayer>();
    const auto b = follower->GetComponent<platform::MeshAnimationPlayer>();
    EXPECT_FLOAT_EQ(b->speed, 0.8f);
    EXPECT_EQ(b->currentClipIndex(), a->currentClipIndex());
    EXPECT_FLOAT_EQ(b->clipTime(), a->clipTime());
    EXPECT_GT(b->clipTime(), 0.0f);
    // A member switched off drops out when the next one joins.
    lead->SetActive(false);
    auto third = make("Third");
    third->SetActive(true);
    const auto& list = VertexAnimationGroup::animatorsCache()[0][0.8f];
    // The lead is gone, so the follower has moved to the front and the third model comes after it.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front(), b);
}

} // namespace
} // namespace rr::devtools
