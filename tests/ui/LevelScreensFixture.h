/*
 * Provides the common ground for tests of the level's end screens: a manager with just the parts
 * those screens reach, an ads service the test plays by hand, and a fixture that publishes the
 * manager and records level messages. A screen gets its data through the manager, and a test
 * changes the same profile, progress and resource objects directly. SetUp must run before a screen
 * is made, because it publishes the manager. MakeScreen returns a hidden object so that a test can
 * add views and buttons before activating it.
 */
#pragma once

#include "content/GameScenes.h"
#include "game/IGameManager.h"
#include "game/ads/AdsConfiguration.h"
#include "game/messages/GameMessages.h"
#include "game/profile/UserProfileModel.h"
#include "game/resources/GameResourceController.h"
#include "game/rewards/LevelsRewardsConfiguration.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/ads/AdsController.h"
#include "tests/gameplay/GameplayFakes.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rr::ui::fakes {

// An ads service whose statuses the test sends, in any order.
class ScriptedAds final : public game::IAdsController {
public:
    // This stream carries placement and ad type with the status, while the two below carry the
    // bare status. A listener that has to tell placements apart needs this one.
    platform::rx::Subject<game::AdsStatusData> statuses;
    platform::rx::Subject<game::AdsStatus> rewardedStatus;
    platform::rx::Subject<game::AdsStatus> interstitialStatus;
    // Rewarded videos start out available and interstitials do not; tests flip the values to see
    // how a screen reacts.
    platform::rx::ReactiveProperty<bool> rewardedAvailable{true};
    platform::rx::ReactiveProperty<bool> interstitialAvailable{false};
    // Nothing in this class answers the commands. A test subscribes to see the requested placement
    // and then decides which statuses follow.
    platform::rx::ReactiveCommand<std::string> showInterstitial;
    platform::rx::ReactiveCommand<std::string> showRewarded;

    // A status of a rewarded video asked for with `placement`.
    void Send(game::AdsStatus status, const std::string& placement) {
        // One status goes out on both streams, the detailed one first. No order is enforced and
        // nothing is remembered, so sequences such as Closed before Rewarded are possible.
        statuses.OnNext(game::AdsStatusData{placement, game::AdsType::Rewarded, status});
        rewardedStatus.OnNext(status);
    }

    // The accessors return references to the members above, so what a test sets or sends on a
    // member reaches whoever subscribed through the interface.
    const platform::rx::IObservable<game::AdsStatusData>& AdsStatusNotification() const override { return statuses; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsInterstitialAvailable() override {
        return interstitialAvailable;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsRewardedAvailable() const override {
        return rewardedAvailable;
    }
    const platform::rx::IObservable<game::AdsStatus>& RewardedStatus() const override { return rewardedStatus; }
    const platform::rx::IObservable<game::AdsStatus>& InterstitialStatus() const override {
        return interstitialStatus;
    }
    platform::rx::ReactiveCommand<std::string>& ShowInterstitialCommand() override { return showInterstitial; }
    platform::rx::ReactiveCommand<std::string>& ShowRewardedCommand() override { return showRewarded; }
    // The click callbacks are only stored and handed back; this class does not call them.
    std::function<void()> RewardedClicked() const override { return rewardedClicked; }
    void SetRewardedClicked(std::function<void()> callback) override { rewardedClicked = std::move(callback); }
    std::function<void()> InterstitialClicked() const override { return interstitialClicked; }
    void SetInterstitialClicked(std::function<void()> callback) override {
        interstitialClicked = std::move(callback);
    }
    std::function<void()> rewardedClicked;
    std::function<void()> interstitialClicked;
    void ShowBanner() override {}
    void HideBanner() override {}
};

// The composition root as the level's end screens reach it: progress, resources, level rewards, the
// ads service (editor: every rewarded video is simulated as watched) and the remote settings.
class ScreensManager final : public platform::Behaviour, public game::IGameManager {
    // Most of the manager interface returns null here. A screen that starts using another
    // controller needs a real or fake one added, or it will receive the null.
    RR_COMPONENT(ScreensManager)

public:
    // Has to stay above `resources`: members are initialized in declaration order, and that
    // initializer reads profile->resourcesModel.
    std::shared_ptr<game::UserProfileModel> profile = std::make_shared<game::UserProfileModel>();
    std::shared_ptr<gameplay::fakes::FakeProgress> progress = std::make_shared<gameplay::fakes::FakeProgress>();
    std::shared_ptr<game::GameResourceController> resources =
        std::make_shared<game::GameResourceController>(profile->resourcesModel);
    std::shared_ptr<game::LevelsRewardsConfiguration> rewards = std::make_shared<game::LevelsRewardsConfiguration>();
    // Created for each manager, even when a test uses the scripted service, and disposed in the
    // fixture's TearDown.
    std::shared_ptr<services::AdsController> ads =
        std::make_shared<services::AdsController>(std::make_shared<game::AdsConfiguration>());

    // Makes this manager the shared instance. Creating the component does not do it, so the
    // fixture calls this right after AddComponent.
    void Publish() { SetInstance(platform::Ref<ScreensManager>(this)); }

    std::shared_ptr<game::IGameDataController> DataController() const override { return nullptr; }
    std::shared_ptr<game::IGameStateController> GameStateController() const override { return nullptr; }
    std::shared_ptr<game::IAdsUpgradeController> AdsUpgradeController() const override { return nullptr; }
    std::shared_ptr<game::IProgressController> ProgressController() const override { return progress; }
    platform::Ref<game::ISceneController> SceneController() const override { return nullptr; }
    std::shared_ptr<game::IGameResourceController> ResourceController() const override { return resources; }
    std::shared_ptr<game::IVehiclesController> VehiclesController() const override { return nullptr; }
    std::shared_ptr<game::IOfflineUpgradeController> OfflineUpgradeController() const override { return nullptr; }
    platform::Ref<game::IQuestController> QuestController() const override { return nullptr; }
    std::shared_ptr<game::IUserProfileData> UserProfile() const override { return profile; }
    std::shared_ptr<game::ILevelsMapData> LevelsMap() const override { return nullptr; }
    std::shared_ptr<game::IVehiclesMapData> VehiclesMap() const override { return nullptr; }
    std::shared_ptr<game::ILevelsRewardsData> LevelsRewardsMap() const override { return rewards; }
    std::shared_ptr<game::IAdsUpgradeConfiguration> AdsUpgradesData() const override { return nullptr; }
    std::shared_ptr<game::IAdsConfiguration> AdsConfiguration() const override { return nullptr; }
    std::shared_ptr<game::IIdleUpgradeConfiguration> IdleUpgradesConfiguration() const override { return nullptr; }
    // The scripted service when set, else the real one.
    std::shared_ptr<ScriptedAds> scriptedAds;
    std::shared_ptr<game::IAdsController> AdsController() const override {
        // The choice is made on each call. Code that already holds the real service keeps it, so
        // `scriptedAds` should be set before a screen is shown.
        if (scriptedAds) return scriptedAds;
        return ads;
    }
    bool EnableRemoteConfig() const override { return false; }
};

// An option paying fixed amounts for the level numbers from..to.
inline game::LevelRewardsOption FixedOption(std::int32_t from, std::int32_t to,
                                            std::vector<std::pair<game::ResourceType, std::int32_t>> amounts) {
    game::LevelRewardsOption option;
    option.levelsRange = {from, to};
    // Each pair becomes a roll with a single type and a range whose ends are equal, so the outcome
    // is fixed: an amount of 5 gives the range {5, 5}. An empty list gives an option without
    // rewards.
    for (const auto& [type, amount] : amounts) {
        game::RandomResource roll;
        roll.resourceTypes = {type};
        roll.rewardsRange = {amount, amount};
        option.rewards.push_back(roll);
    }
    return option;
}

// A manager published on a fresh engine, the level globals declared, and what the screens publish.
class LevelScreensFixture : public test::EngineFixture {
protected:
    // The engine comes first because the globals, the objects and the bus subscriptions are set up
    // on it. A derived SetUp calls this before it touches `manager` or adds its own watches.
    void SetUp() override {
        EngineFixture::SetUp();
        content::GameScenes::DeclareGlobals();
        managerObject = platform::GameObject::Create("GameManager");
        manager = managerObject->AddComponent<ScreensManager>();
        manager->Publish();
        auto& bus = platform::rx::MessageBroker::Default();
        watches.push_back(bus.Receive<game::LevelCompleteMessage>().Subscribe(
            [this](const game::LevelCompleteMessage& m) { completions.push_back(m.doubleRewardActivated); }));
        watches.push_back(bus.Receive<gameplay::ActivateGameplayStateMessage>().Subscribe(
            [this](const gameplay::ActivateGameplayStateMessage& m) { states.push_back(m.GameplayState); }));
    }
    // The handlers capture the fixture, so they are disposed first, including those added by
    // derived classes. The real ads service follows while the manager is still there, and the
    // engine goes last.
    void TearDown() override {
        for (auto& w : watches) w->Dispose();
        manager->ads->Dispose();
        EngineFixture::TearDown();
    }

    // A hidden screen object on a canvas of its own.
    static platform::Ref<platform::GameObject> MakeScreen(const std::string& name) {
        auto canvas = platform::GameObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        auto screen = platform::GameObject::Create(name);
        // Hidden before anything is attached, so components added by the caller do not start until
        // the caller activates the screen.
        screen->SetActive(false);
        screen->transform().SetParent(&canvas->transform(), false);
        return screen;
    }
    static platform::Ref<platform::Button> MakeButton(const std::string& name, platform::Transform& parent,
                                                      platform::Vector3 at) {
        auto go = platform::GameObject::Create(name);
        go->transform().SetParent(&parent, false);
        go->AddComponent<platform::Image>();
        // The position is set after parenting and is local, so `at` is an offset from the parent.
        go->transform().SetLocalPosition(at);
        return go->AddComponent<platform::Button>();
    }
    // Reads the same controller the manager hands to the screens, so a paid reward shows here.
    std::int32_t Held(game::ResourceType type) const { return manager->resources->GetResource(type).Count; }

    platform::Ref<platform::GameObject> managerObject;
    platform::Ref<ScreensManager> manager;
    // Keeps the subscriptions alive for the test; derived fixtures append theirs, and TearDown
    // disposes them all.
    std::vector<platform::rx::DisposablePtr> watches;
    // One entry per LevelCompleteMessage, holding its double-reward flag, so the size also tells
    // how often a level was completed.
    std::vector<bool> completions;
    // Gameplay states in the order they were requested, repeats included.
    std::vector<gameplay::GameplayState> states;
};

} // namespace rr::ui::fakes
