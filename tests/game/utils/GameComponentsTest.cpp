/*
 * Runs small scene components on an engine that the tests step by hand, checking what happens on
 * waking, on the first frame, after a delay or on a published message. Where settings must be in
 * place before a component wakes, the test creates the object inactive, fills the fields and then
 * activates it. StepFrames and StepSeconds carry out deferred work such as destruction, start
 * hooks and despawn timers, so assertions before and after a step look at different stages.
 */
#include "framework/pools/AssetsPool.h"
#include "framework/pools/ObjectPool.h"
#include "game/ads/AdsMessages.h"
#include "game/utils/AssetPoolPreloader.h"
#include "game/utils/DespawnComponent.h"
#include "game/utils/EnableDisableSync.h"
#include "game/utils/Immortal.h"
#include "game/utils/RandomizerAbstract.h"
#include "game/utils/TimeStopper.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/rx/MessageBroker.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::game {

// Counts its randomize calls, and also serves the sync test as a plain behaviour whose enabled
// flag can be watched.
class CountingRandomizer final : public RandomizerAbstract {
    RR_COMPONENT(CountingRandomizer)

public:
    void Randomize() override { ++calls; }
    int calls = 0;
};

namespace {

using platform::GameObject;
using platform::Ref;

class GameComponentsTest : public test::EngineFixture {};

// Activation comes last, so that the component wakes with its id and flags in place.
Ref<Immortal> MakeImmortal(const char* name, bool destroyOld) {
    auto object = GameObject::Create(name);
    object->SetActive(false);
    auto immortal = object->AddComponent<Immortal>();
    immortal->onlyOneAtTime = true;
    immortal->destroyOld = destroyOld;
    immortal->uniqID.SetName("Music");
    object->SetActive(true);
    return immortal;
}

TEST_F(GameComponentsTest, ImmortalKeepsTheFirstOrTheNewestOfOneId) {
    for (bool destroyOld : {false, true}) {
        SCOPED_TRACE(destroyOld ? "destroyOld" : "keep first");
        platform::Engine::Reset();
        auto first = MakeImmortal("First", destroyOld);
        auto second = MakeImmortal("Second", destroyOld);
        // The losing object is examined after a frame, when its destruction has taken effect; its
        // reference then tests false.
        StepFrames(1);
        auto& registry = Immortal::uniqueImmortals();
        const std::int32_t id = AutoHashID("Music").ID();
        ASSERT_EQ(registry.count(id), 1u);
        if (destroyOld) {
            EXPECT_FALSE(first);
            ASSERT_TRUE(second);
            EXPECT_EQ(registry[id], second);
        } else {
            ASSERT_TRUE(first);
            EXPECT_FALSE(second);
            EXPECT_EQ(registry[id], first);
        }
    }
}

TEST_F(GameComponentsTest, ImmortalSurvivesASceneLoadWhateverItsId) {
    platform::SceneManager::RegisterScene("Other", [](platform::Scene) {});
    auto object = GameObject::Create("Keeper");
    // With default settings the object survives the load but is not entered in the registry, as
    // the last check shows.
    object->AddComponent<Immortal>();
    auto plain = GameObject::Create("Plain");
    platform::SceneManager::LoadScene("Other");
    StepFrames(1);
    EXPECT_TRUE(object);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(Immortal::uniqueImmortals().empty());
}

TEST_F(GameComponentsTest, PreloaderFillsThePoolOnWakeAndReturnsEverythingOnStart) {
    auto zombie = GameObject::CreateTemplate("Zombie");
    auto holder = GameObject::Create("Preloader");
    holder->SetActive(false);
    auto preloader = holder->AddComponent<AssetPoolPreloader>();
    preloader->preloadItems.push_back({zombie, 5});
    // An entry without a template adds nothing, so 5 copies come out, not 5 + 3 = 8.
    preloader->preloadItems.push_back({Ref<GameObject>(), 3});
    holder->SetActive(true);

    ASSERT_EQ(preloader->preloads.size(), 5u);
    for (const auto& copy : preloader->preloads) {
        ASSERT_TRUE(copy);
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_FLOAT_EQ(copy->transform().position().y, 10000.0f);
    }
    // The first frame runs the start hook, which hands the five copies back as idle.
    StepFrames(1);
    auto pool = framework::ObjectPool::PoolOfTemplate(zombie);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->idleCount(), 5u);
}

TEST_F(GameComponentsTest, DespawnComponentWaitsItsDelayFromTheLatestEnabling) {
    auto zombie = GameObject::CreateTemplate("Zombie");
    zombie->AddComponent<DespawnComponent>();
    auto copy = framework::ObjectPool::Spawn(zombie);
    auto despawn = copy->GetComponent<DespawnComponent>();
    auto pool = framework::ObjectPool::PoolOfTemplate(zombie);

    // Two seconds pass, then the wait starts over. The copy is still there after 2.9 more seconds
    // and gone after 3.1; had the first two seconds counted, it would have left well before the
    // 2.9 check.
    StepSeconds(2.0);
    despawn->SetEnabled(false);
    // Disabling drops the pending timer, so a disabled component cannot despawn its object later.
    EXPECT_FALSE(despawn->despawnDisposable);
    despawn->SetEnabled(true);
    StepSeconds(2.9);
    EXPECT_TRUE(copy->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(pool->idleCount(), 1u);
    EXPECT_FALSE(despawn->despawnDisposable);
}

TEST_F(GameComponentsTest, DespawnComponentWithoutDelayReturnsOnItsFirstStep) {
    auto shot = GameObject::CreateTemplate("Shot");
    shot->AddComponent<DespawnComponent>()->delay = 0.0f;
    auto copy = framework::ObjectPool::Spawn(shot);
    StepFrames(1);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(GameComponentsTest, TimeStopperFollowsAdvertisementStatus) {
    GameObject::Create("Stopper")->AddComponent<TimeStopper>();
    auto& bus = platform::rx::MessageBroker::Default();
    // The steps run in order on one stopper. Avaiable and Unavaiable arrive while time is stopped
    // and must leave it stopped; Open comes again before Rewarded and Failed so that both are seen
    // to restart time.
    const std::pair<AdsStatus, float> steps[] = {{AdsStatus::Open, TimeStopper::kStoppedTimeScale},
                                                 {AdsStatus::Avaiable, TimeStopper::kStoppedTimeScale},
                                                 {AdsStatus::Unavaiable, TimeStopper::kStoppedTimeScale},
                                                 {AdsStatus::Closed, 1.0f},
                                                 {AdsStatus::Open, TimeStopper::kStoppedTimeScale},
                                                 {AdsStatus::Rewarded, 1.0f},
                                                 {AdsStatus::Open, TimeStopper::kStoppedTimeScale},
                                                 {AdsStatus::Failed, 1.0f}};
    for (auto [status, scale] : steps) {
        bus.Publish(AdsStatusMessage{AdsType::Interstitial, status});
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), scale) << static_cast<int>(status);
    }
}

TEST_F(GameComponentsTest, RandomizerRunsOnItsChosenHookOnly) {
    const std::pair<RandomizeOn, int> cases[] = {
        {RandomizeOn::None, 0}, {RandomizeOn::Awake, 1}, {RandomizeOn::Start, 1}};
    for (auto [on, expected] : cases) {
        auto object = GameObject::Create("R");
        object->SetActive(false);
        auto randomizer = object->AddComponent<CountingRandomizer>();
        randomizer->randomizeOn = on;
        object->SetActive(true);
        // Activation has run the wake hook, but the start hook waits for a frame, so just the
        // Awake case counts 1 here.
        EXPECT_EQ(randomizer->calls, on == RandomizeOn::Awake ? 1 : 0);
        StepFrames(2);
        EXPECT_EQ(randomizer->calls, expected);
    }
}

TEST_F(GameComponentsTest, EnableDisableSyncMirrorsOnlyTheChosenDirections) {
    auto object = GameObject::Create("Sync");
    auto other = GameObject::Create("Other")->AddComponent<CountingRandomizer>();
    object->SetActive(false);
    auto sync = object->AddComponent<EnableDisableSync>();
    sync->others.push_back(other);
    // An empty reference in the list must be passed over, not followed.
    sync->others.push_back(Ref<platform::Behaviour>());
    sync->disableOthers = true;
    object->SetActive(true);

    // The other starts enabled, so this shows disabling being passed on; enabling is not, until
    // enableOthers is set below.
    sync->SetEnabled(false);
    EXPECT_FALSE(other->enabled());
    sync->SetEnabled(true);
    EXPECT_FALSE(other->enabled()) << "enableOthers is clear";
    sync->enableOthers = true;
    sync->SetEnabled(false);
    sync->SetEnabled(true);
    EXPECT_TRUE(other->enabled());
}

} // namespace
} // namespace rr::game
