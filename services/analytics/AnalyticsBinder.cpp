/*
 * Subscribes to the message bus and the game controllers and translates what arrives into
 * analytics calls. Bind sets up the general events and ends with BindLevelMessages, which covers
 * level starts, failures and deaths. Subscriptions are tied to the lifetime passed in, and the two
 * click callbacks are cleared by a clean-up action on it. The handlers capture shared pointers to
 * the controllers instead of the binder, and level reports other than a failure draw their values
 * from one helper at the moment of the event.
 */
#include "services/analytics/AnalyticsBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "game/messages/LevelReportMessages.h"
#include "game/messages/UpgradeButtonActionMessage.h"
#include "game/profile/VehicleUpgradeModel.h"
#include "game/vehicles/VehicleUpgradeData.h"
#include "platform/rx/MessageBroker.h"

namespace rr::services {

using framework::RxLifetimeExtension;
namespace rx = platform::rx;

namespace {

// The active level's three report values, read now; none without an active level.
struct LevelValues {
    std::int32_t levelCounter = 0;
    std::string sceneName;
    bool isUnlimitedMode = false;
};

// A negative id marks an unlimited level: id -1 gives isUnlimitedMode true, ids 0 and 7 give
// false. levelCounter comes from LevelsCounter in both cases.
std::optional<LevelValues> ActiveLevelValues(const game::IProgressController& progress) {
    const auto level = progress.ActiveLevel().Value();
    if (!level) return std::nullopt;
    return LevelValues{progress.LevelsCounter().Value(), level->Scene(), level->Id() < 0};
}

} // namespace

AnalyticsBinder::AnalyticsBinder(std::shared_ptr<game::IAnalyticsHandler> analytics,
                                 std::shared_ptr<game::IGameStateController> state,
                                 std::shared_ptr<game::IProgressController> progress,
                                 std::shared_ptr<game::IVehiclesController> vehicles,
                                 std::shared_ptr<game::IAdsController> ads,
                                 std::shared_ptr<game::IOfflineUpgradeController> offline)
    : analyticsHandler(std::move(analytics)),
      stateController(std::move(state)),
      progressController(std::move(progress)),
      vehiclesController(std::move(vehicles)),
      adsController(std::move(ads)),
      offlineUpgradeController(std::move(offline)) {}

void AnalyticsBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    auto& bus = rx::MessageBroker::Default();
    // Local copies let the lambdas hold the controllers themselves, so a subscription does not
    // depend on the binder staying alive.
    const auto analytics = analyticsHandler;
    const auto progress = progressController;
    const auto vehicles = vehiclesController;

    RxLifetimeExtension::AddTo(bus.Receive<game::PlayerRevivedMessage>().Subscribe([analytics, progress] {
        if (const auto v = ActiveLevelValues(*progress))
            analytics->PlayerRevived(v->levelCounter, v->sceneName, v->isUnlimitedMode);
    }),
                               lifeTime);
    RxLifetimeExtension::AddTo(
        bus.Receive<game::ScreenViewMessage>().Subscribe([analytics](const game::ScreenViewMessage& m) {
            analytics->ScreenView(std::string(game::ToString(m.screen)));
        }),
        lifeTime);

    const auto& statuses = adsController->AdsStatusNotification();
    // An advertisement without a placement is reported with empty text.
    const auto placement = [](const game::AdsStatusData& s) { return s.Placement.value_or(""); };
    // Builds a filter for one pair of type and status. The inner lambda copies both values because
    // it outlives this call.
    const auto is = [](game::AdsType type, game::AdsStatus status) {
        return [type, status](const game::AdsStatusData& s) { return s.Type == type && s.Status == status; };
    };
    // A rewarded advertisement that goes through Open and then Rewarded yields two reports:
    // RewardedShown, then RewardedRewarded.
    RxLifetimeExtension::AddTo(statuses.Where(is(game::AdsType::Rewarded, game::AdsStatus::Open))
                                   .Subscribe([analytics, placement](const game::AdsStatusData& s) {
                                       analytics->RewardedShown(placement(s));
                                   }),
                               lifeTime);
    RxLifetimeExtension::AddTo(statuses.Where(is(game::AdsType::Rewarded, game::AdsStatus::Rewarded))
                                   .Subscribe([analytics, placement](const game::AdsStatusData& s) {
                                       analytics->RewardedRewarded(placement(s));
                                   }),
                               lifeTime);
    RxLifetimeExtension::AddTo(statuses.Where(is(game::AdsType::Interstitial, game::AdsStatus::Open))
                                   .Subscribe([analytics, placement](const game::AdsStatusData& s) {
                                       analytics->InterstitialShown(placement(s));
                                   }),
                               lifeTime);
    // Clicks arrive through setters rather than subscriptions, so they are not covered by AddTo.
    // The clean-up action sets both callbacks to null instead; without it nothing here would
    // remove them when the lifetime ends.
    const auto ads = adsController;
    ads->SetInterstitialClicked([analytics] { analytics->InterstitialClicked(); });
    ads->SetRewardedClicked([analytics] { analytics->RewardedClicked(); });
    lifeTime->AddCleanUpAction([ads] {
        ads->SetInterstitialClicked(nullptr);
        ads->SetRewardedClicked(nullptr);
    });

    // Skip(1) drops the first value this subscription receives, so a value the source replays on
    // subscribing is not reported as a new upgrade. The upgrade level is read from the controller
    // when the event arrives, not taken from the data.
    RxLifetimeExtension::AddTo(
        vehicles->LastVehicleUpgrade().Skip(1).Subscribe([analytics, vehicles](const game::VehicleUpgradeData& u) {
            analytics->CarElementUpgrade(u.Id, std::string(game::ToString(u.Upgrade.Type)), u.Upgrade.Porgress,
                                         vehicles->UpgradeLevel().Value());
        }),
        lifeTime);
    // This source carries unlocks, so the success argument is a constant true.
    RxLifetimeExtension::AddTo(vehicles->VehicleUnlocked().Skip(1).Subscribe(
                                   [analytics](std::int32_t id) { analytics->TryBuyCar(id, true); }),
                               lifeTime);
    // There is no Skip here: the first level received is reported too.
    RxLifetimeExtension::AddTo(offlineUpgradeController->UpgradeLevelUp().Subscribe(
                                   [analytics](std::int32_t level) { analytics->IdleLevelUp(level); }),
                               lifeTime);
    RxLifetimeExtension::AddTo(
        bus.Receive<game::PeopleSavedInfoMessage>().Subscribe(
            [analytics, progress](const game::PeopleSavedInfoMessage& m) {
                if (const auto v = ActiveLevelValues(*progress))
                    analytics->PeopleSaved(m.count, v->levelCounter, v->sceneName, v->isUnlimitedMode);
            }),
        lifeTime);
    RxLifetimeExtension::AddTo(bus.Receive<game::UpgradeButtonActionMessage>().Subscribe(
                                   [analytics](const game::UpgradeButtonActionMessage& m) {
                                       analytics->UpgradeButtonClick(std::string(game::ToString(m.UpgradeSource)));
                                   }),
                               lifeTime);
    BindLevelMessages(lifeTime);
}

// Bind already calls this. A second call with the same lifetime would add a second set of
// subscriptions and double the level reports.
void AnalyticsBinder::BindLevelMessages(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    auto& bus = rx::MessageBroker::Default();
    const auto analytics = analyticsHandler;
    const auto progress = progressController;
    const auto state = stateController;

    // This report picks its counter by mode, so it does not use ActiveLevelValues: with id -1 it
    // sends EndlessLevelCounter, with id 3 LevelsCounter.
    RxLifetimeExtension::AddTo(bus.Receive<game::LevelFailedInfoMessage>().Subscribe([analytics, progress] {
        const auto level = progress->ActiveLevel().Value();
        if (!level) return;
        const bool endless = level->Id() < 0;
        const auto counter = endless ? progress->EndlessLevelCounter().Value() : progress->LevelsCounter().Value();
        analytics->LevelFailed(counter, level->Scene(), endless);
    }),
                               lifeTime);

    const auto reportStart = [analytics, progress] {
        if (const auto v = ActiveLevelValues(*progress))
            analytics->LevelStarted(v->levelCounter, v->sceneName, v->isUnlimitedMode);
    };
    // The filter sees only the new state, so a return to Gameplay from another state counts as a
    // start as well.
    RxLifetimeExtension::AddTo(state->State()
                                   .Where([](game::GameState s) { return s == game::GameState::Gameplay; })
                                   .Subscribe([reportStart](game::GameState) { reportStart(); }),
                               lifeTime);
    // The level argument is ignored because reportStart reads the active level itself. If the
    // level is cleared during Gameplay, that read finds none and nothing is sent.
    RxLifetimeExtension::AddTo(progress->ActiveLevel().Skip(1).Subscribe([reportStart, state](const game::LevelPtr&) {
        if (state->State().Value() == game::GameState::Gameplay) reportStart();
    }),
                               lifeTime);

    RxLifetimeExtension::AddTo(bus.Receive<game::PlayerDiedMessage>().Subscribe([analytics, progress] {
        if (const auto v = ActiveLevelValues(*progress))
            analytics->PlayerDied(v->levelCounter, v->sceneName, v->isUnlimitedMode);
    }),
                               lifeTime);
}

} // namespace rr::services
