/*
 * Exercises the in-level display: progress bar, counter labels, reward counter, particle bursts,
 * tutorial hint and restart button. The tests build small object trees in code, feed them through
 * bus messages, reactive properties or direct calls, and step frames where a component does its
 * work in its update. Several of these widgets are found through static lookups, such as the
 * enabled counters or the restart button's instance, so creating, enabling and reloading objects
 * is part of what is checked. References a component needs at its start are assigned while its
 * object is inactive.
 */
#include "gameplay/level/LevelMessages.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "gameplay/vehicle/VehicleController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/rx/MessageBroker.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/gameplay/GameplayFakes.h"
#include "tests/support/EngineFixture.h"
#include "ui/level/LevelProgressInfoUiView.h"
#include "ui/level/MenuGameCounters.h"
#include "ui/level/MenuGameNextPeopleCounter.h"
#include "ui/level/MenuGameRestart.h"
#include "ui/level/ParticleAnimationForCounter.h"
#include "ui/level/ProgressUiView.h"
#include "ui/level/TutorialControl.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace rr::ui {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;
using platform::rx::MessageBroker;

// The object is active when the component is added, so the component may start before the caller
// sets its fields. Parts that need their references from the start are built on an inactive object
// instead.
template <class T>
Ref<T> Make(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}

// The progress bar as a level holds it: titles and line under the view, driven by the info view.
class ProgressBarTest : public rr::test::EngineFixture {
protected:
    // The manager is published here but the bar is built separately, which lets a test change the
    // progress counter before the bar first reads it.
    void SetUp() override {
        EngineFixture::SetUp();
        manager = GameObject::Create("Manager")->AddComponent<gameplay::fakes::FakeManager>();
        manager->Publish();
    }
    void Build() {
        auto bar = GameObject::Create("Progress");
        // Both components sit on one hidden object, so the info view finds its `levelProgress` and
        // the progress view its texts and line when they start together.
        bar->SetActive(false);
        view = bar->AddComponent<ProgressUiView>();
        view->startTitleText = Make<platform::Text>("Start");
        view->finishTitleText = Make<platform::Text>("Finish");
        view->progressLine = Make<platform::Image>("Line");
        info = bar->AddComponent<LevelProgressInfoUiView>();
        info->levelProgress = view;
        bar->SetActive(true);
    }
    Ref<gameplay::fakes::FakeManager> manager;
    Ref<ProgressUiView> view;
    Ref<LevelProgressInfoUiView> info;
};

// Progress is the distance from the start divided by the distance between start and finish. It is
// a plain distance, so it keeps growing once the player has passed the finish.
TEST_F(ProgressBarTest, ProgressIsTheWayFromTheStartOverTheTrackUnclamped) {
    Build();
    auto& bus = MessageBroker::Default();
    // Before the start arrives it is the origin, as is the finish: progress 1.
    StepFrames(1);
    // Start and finish coincide here, so the track has no length to divide by; the expected value
    // is a full 1, not a NaN.
    EXPECT_FLOAT_EQ(info->progressionUiModel->Progress.Value(), 1.0f);
    struct Case {
        Vector3 at;
        float progress;
    };
    bus.Publish(gameplay::PlayerStartPositionMessage{{300, 0, 0}});
    // Were 999 taken as the start, the player at 300 would already read about 0.7 instead of 0.
    bus.Publish(gameplay::LevelProgressComponent{{999, 0, 0}, {0, 0, 0}}); // its start is not used
    // The track is 300 long. At {150, 0, 3} the way is about 150.03, giving 0.5001, which the
    // tolerance of 1e-3 accepts; at -30 it is 330, giving 1.1.
    for (const Case c : {Case{{300, 0, 0}, 0.0f}, Case{{150, 0, 3}, 0.5f}, Case{{0, 0, 0}, 1.0f},
                         Case{{-30, 0, 0}, 1.1f}}) {
        bus.Publish(gameplay::PlayerPositionMessage{c.at});
        StepFrames(1);
        EXPECT_NEAR(info->progressionUiModel->Progress.Value(), c.progress, 1e-3f) << c.at.x;
    }
    // Past the finish the line is simply full.
    StepFrames(1);
    // The model holds 1.1 at this point, while the image's fill stops at 1.
    EXPECT_FLOAT_EQ(view->progressLine->fillAmount(), 1.0f);
}

TEST_F(ProgressBarTest, TheTitlesAreThisLevelsNumberAndTheNext) {
    // Four completed levels mean the fifth is being played, hence "5" and "6". The value is set
    // before Build() so that it is there when the titles are written.
    manager->progress->counter.SetValue(4);
    Build();
    StepFrames(1);
    EXPECT_EQ(view->startTitleText->text(), "5");
    EXPECT_EQ(view->finishTitleText->text(), "6");
}

class CountersTest : public rr::test::EngineFixture {};

TEST_F(CountersTest, CounterWidgetsWriteTheirLabels) {
    auto people = Make<MenuGamePeopleCounter>("People");
    people->textCounter = Make<platform::Text>("PeopleText");
    // UpdateCounter sets the number after the slash and AddCounter raises the one before it, so 5
    // and then 2 read "2/5".
    people->UpdateCounter(5);
    people->AddCounter(2);
    EXPECT_EQ(people->textCounter->text(), "2/5");

    auto zombies = Make<MenuGameZombieCounter>("Zombies");
    zombies->textCounter = Make<platform::Text>("ZombieText");
    // Additions accumulate: 3 and 2 show 5, not the last amount.
    zombies->AddCounter(3);
    zombies->AddCounter(2);
    EXPECT_EQ(zombies->textCounter->text(), "5");
    zombies->ClearCounter();
    EXPECT_EQ(zombies->textCounter->text(), "0");

    // Without a label they only count.
    auto bare = Make<MenuGamePeopleCounter>("Bare");
    bare->AddCounter(1);
    EXPECT_EQ(bare->curPeopleSave, 1);
}

TEST_F(CountersTest, TheNextPeopleCounterDrawsItsRewardWithinItsRange) {
    auto next = Make<MenuGameNextPeopleCounter>("Next");
    next->peopleStatus = Make<platform::Image>("Status");
    // Three separate sprites, so comparing pointers tells which icon was chosen.
    next->icon_default = std::make_shared<platform::Sprite>();
    next->icon_good = std::make_shared<platform::Sprite>();
    next->icon_bad = std::make_shared<platform::Sprite>();
    next->rewardCountRange = {2, 4};
    std::set<int> counts;
    // The set shows that both ends of the range can be drawn and that nothing falls outside it.
    // With even odds, 200 draws missing one of three values is practically impossible.
    for (int i = 0; i < 200; ++i) {
        next->CalculateReward();
        counts.insert(next->rewardCount);
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(next->resourceType, game::ResourceType::Engine); // no types listed

    // A list of one type makes the random choice predictable.
    next->rewardTypes = {game::ResourceType::Wheels};
    next->Initialize(true);
    EXPECT_EQ(next->resourceType, game::ResourceType::Wheels);
    EXPECT_EQ(next->peopleStatus->sprite(), next->icon_good);
    // A bad outcome also wipes the reward drawn before: the count returns to 0 and the type to
    // None.
    next->Initialize(false);
    EXPECT_EQ(next->rewardCount, 0);
    EXPECT_EQ(next->resourceType, game::ResourceType::None);
    EXPECT_EQ(next->peopleStatus->sprite(), next->icon_bad);
    next->SetStatusDefault();
    EXPECT_EQ(next->peopleStatus->sprite(), next->icon_default);
}

TEST_F(CountersTest, CounterLookupsGoByNameInAnyCaseAndOnlyWhileEnabled) {
    // With no counter in existence the lookup gives an empty reference.
    EXPECT_FALSE(ParticleAnimationForCounter::GetPeopleCounter());
    auto zombies = Make<ParticleAnimationForCounter>("ZOMBIE counter");
    auto people = Make<ParticleAnimationForCounter>("People Counter");
    EXPECT_EQ(ParticleAnimationForCounter::GetPeopleCounter(), people);
    EXPECT_EQ(ParticleAnimationForCounter::GetZombieCounter(), zombies);
    // Disabling takes the counter out of the shared list and enabling appends it again. The size
    // of 2 shows it is not entered twice.
    people->SetEnabled(false);
    EXPECT_FALSE(ParticleAnimationForCounter::GetPeopleCounter());
    people->SetEnabled(true);
    EXPECT_EQ(gameplay::CounterAnimation::instances().size(), 2u);
    EXPECT_EQ(gameplay::CounterAnimation::instances().back(), people);
}

TEST_F(CountersTest, ABurstStartsWhereThePointShowsOnTheScreen) {
    auto cameraObject = GameObject::Create("Camera");
    // The counter is given no camera; the tag is what lets it find this one.
    cameraObject->SetTag("MainCamera");
    auto camera = cameraObject->AddComponent<platform::Camera>();
    auto canvasObject = GameObject::Create("Canvas");
    auto canvas = canvasObject->AddComponent<platform::Canvas>();
    canvas->planeDistance = 10.0f;
    auto particles = GameObject::Create("Particles");
    // The template stays inactive and outside the canvas, so a system found under the canvas later
    // is the one the burst made.
    particles->SetActive(false);
    auto system = particles->AddComponent<platform::ParticleSystem>();
    system->simulationSpace = platform::ParticleSystemSimulationSpace::World;
    system->startLifetime = 5.0f;
    auto settings = std::make_shared<framework::CurveParticleSystemManagerSettings>();
    settings->particleSystemTemplate = system;
    settings->count = 3;
    auto counter = Make<ParticleAnimationForCounter>("People Counter");
    counter->particlesManager = settings;
    counter->canvas = canvas;
    counter->canvasRect = canvasObject->GetComponent<platform::RectTransform>();
    counter->endPoint = Ref<platform::Transform>(&GameObject::Create("End")->transform());

    // The point lies 20 units ahead of the camera, a depth chosen to differ from the plane
    // distance of 10, so the two cannot be confused in the result.
    const Vector3 world{0, 0, 20};
    counter->CreateAnimation(world);
    EXPECT_EQ(counter->AnimationCamera(), camera);
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // The burst's system now sits under the canvas with its first particle at the start.
    platform::ParticleSystem* burst = nullptr;
    for (std::size_t i = 0; i < canvasObject->transform().childCount(); ++i)
        if (auto ps = canvasObject->transform().ChildAt(i).gameObject().GetComponent<platform::ParticleSystem>())
            burst = ps.get();
    // `burst` stays null if no child has a particle system; the assertion ends the test before it
    // is dereferenced.
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->transform().localScale(), Vector3::one());
    EXPECT_FLOAT_EQ(burst->transform().localPosition().z, 0.0f);
    // GetParticles fills the vector it is given, so it is sized from the particle count first. No
    // frame has passed since CreateAnimation, so the first particle has not moved yet.
    std::vector<platform::Particle> live(static_cast<std::size_t>(burst->particleCount()));
    ASSERT_EQ(burst->GetParticles(live), 3);
    // x and y are the projected screen position, while z is the canvas's plane distance, not the
    // point's depth.
    EXPECT_EQ(live[0].position, Vector3(screen.x, screen.y, 10.0f));
}

TEST_F(CountersTest, TheHintWaitsForAVehicleThenDisappearsAtEveryPress) {
    auto hint = Make<TutorialControl>("Hint");
    hint->animator = hint->gameObject().AddComponent<platform::Animator>();
    // Frames pass without a vehicle: the hint has to keep waiting without failing or triggering.
    StepFrames(3);
    const auto disappear = platform::Animator::StringToHash("Disappear");
    EXPECT_EQ(hint->animator->SetCount(disappear), 0);

    auto car = GameObject::Create("Car");
    // The car is inactive until `gc` is assigned, so that PlayerCar does not start without its
    // controller.
    car->SetActive(false);
    auto steering = car->AddComponent<gameplay::VehicleController>();
    car->AddComponent<gameplay::PlayerCar>()->gc = steering;
    car->SetActive(true);
    // The hint looks for the vehicle in its own update, so it needs frames to find it before the
    // presses begin.
    StepFrames(2);
    // Press, release, press: two changes to true set the trigger twice, and the release adds
    // nothing.
    steering->pressedOnScreen.SetValue(true);
    steering->pressedOnScreen.SetValue(false);
    steering->pressedOnScreen.SetValue(true);
    EXPECT_EQ(hint->animator->SetCount(disappear), 2);
}

// The restart button in a level scene of its own, alone or beside the main scene.
class RestartTest : public rr::test::EngineFixture {
protected:
    // A function-local static, because the scene builder below captures nothing and outlives any
    // one fixture object.
    static int& Builds() {
        static int builds = 0;
        return builds;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        // The static initializer runs once per process, so later tests reuse the registered
        // scenes; the build count is set back to 0 for each test instead.
        static const bool registered = [] {
            platform::SceneManager::RegisterScene("HudTestMain", [](platform::Scene) {});
            platform::SceneManager::RegisterScene("HudTestLevel", [](platform::Scene) {
                ++Builds();
                GameObject::Create("Restart")->AddComponent<MenuGameRestart>();
            });
            return true;
        }();
        (void)registered;
        Builds() = 0;
    }
    // Names come in scene index order, so comparisons also check where the reloaded level ends up.
    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (int i = 0; i < platform::SceneManager::sceneCount(); ++i)
            names.push_back(platform::SceneManager::GetSceneAt(i).name());
        return names;
    }
};

TEST_F(RestartTest, RestartClearsTheCountersAndLoadsTheLevelAgainOnBothPaths) {
    for (const bool besideMain : {false, true}) {
        SCOPED_TRACE(besideMain ? "beside the main scene" : "alone");
        Builds() = 0;
        // The plain load replaces whatever the previous pass left, and the additive one then puts
        // the level beside the main scene. In the other case the level is the only scene.
        if (besideMain) {
            platform::SceneManager::LoadScene("HudTestMain");
            platform::SceneManager::LoadScene("HudTestLevel", platform::LoadSceneMode::Additive);
        } else {
            platform::SceneManager::LoadScene("HudTestLevel");
        }
        StepFrames(2);
        ASSERT_EQ(Builds(), 1);
        // The instance is available although its object is already hidden.
        auto restart = MenuGameRestart::instance();
        ASSERT_TRUE(restart);
        EXPECT_FALSE(restart->gameObject().activeSelf()); // hidden until shown

        int resets = 0;
        std::vector<int> peopleSaved;
        auto& bus = MessageBroker::Default();
        auto a = bus.Receive<gameplay::ResetZombieKilled>().Subscribe([&](const auto&) { ++resets; });
        auto b = bus.Receive<gameplay::SetPeopleSaved>().Subscribe(
            [&](const gameplay::SetPeopleSaved& m) { peopleSaved.push_back(m.peopleCount); });
        // Shown first, so that the check after Restart() proves it hides the button itself.
        restart->gameObject().SetActive(true);
        restart->Restart();
        EXPECT_FALSE(restart->gameObject().activeSelf());
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(peopleSaved, std::vector<int>{0});
        // The reload takes effect over the following frames; the build count and scene list are
        // read only after them.
        StepFrames(4);
        // Both handlers capture locals of this pass by reference, so they are disposed before the
        // next pass.
        a->Dispose();
        b->Dispose();
        EXPECT_EQ(Builds(), 2);
        EXPECT_EQ(Loaded(), besideMain ? (std::vector<std::string>{"HudTestMain", "HudTestLevel"})
                                       : (std::vector<std::string>{"HudTestLevel"}));
        // The level was built anew, so the static instance must be the new scene's button, not the
        // one that was clicked.
        EXPECT_NE(MenuGameRestart::instance(), restart);
    }
}

} // namespace
} // namespace rr::ui
