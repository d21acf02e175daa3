/*
 * Runs the level-complete screen. Enabling it sets the titles and the double offer and connects
 * the buttons; Start then feeds the level's counters to the handler, which begins showing and
 * crediting the rewards. From there Next reports a plain completion, while the double button goes
 * through the advertisement grant and the handler's second payout to a doubled report. Both paths
 * meet in ReportCompletion, which lets a single report out. Clicks and the doubling routine live
 * in disposable and end with ClearDisposable, whereas lifeSubscriptions_ last until destruction.
 */
#include "ui/level/LevelCompleteUiView.h"

#include "framework/logging/GameLog.h"
#include "framework/routines/GameRoutineExtension.h"
#include "game/IGameManager.h"
#include "game/ads/IAdsController.h"
#include "game/config/IGameConfiguration.h"
#include "game/messages/GameMessages.h"
#include "game/profile/UserProfileModel.h"
#include "game/progress/IProgressController.h"
#include "game/remote/IRemoteSettingsData.h"
#include "game/resources/IGameResourceController.h"
#include "gameplay/level/GameplayController.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/rx/MessageBroker.h"
#include "ui/toppanel/TopPanelUiModel.h"
#include "ui/widgets/UiTextFormat.h"

namespace rr::ui {

using platform::fsm::GlobalVariables;

namespace {

// Gives 0 when the manager or its progress controller is absent, which is why Start can pass its
// manager unchecked.
std::int32_t CompletedLevels(const game::IGameManager* manager) {
    auto progress = manager ? manager->ProgressController() : nullptr;
    return progress ? progress->LevelsCounter().Value() : 0;
}

} // namespace

void LevelCompleteUiView::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("episodeTitle", episodeTitle);
    f("levelTitle", levelTitle);
    f("buttonNextOn", buttonNextOn);
    f("doubleReward", doubleReward);
    f("fakeTopPanelUiView", fakeTopPanelUiView);
    f("handler", handler);
}

void LevelCompleteUiView::Initialization(std::int32_t killedZombies, std::int32_t savedPeople,
                                         std::int32_t registeredPeople) {
    handler.Initialization(killedZombies, savedPeople, registeredPeople);
}

void LevelCompleteUiView::ClearDisposable() {
    disposable.Clear();
    // Start sets this flag once the handler is running, so an earlier clear leaves the handler
    // alone and a repeated clear does not dispose it again.
    if (handlerStarted_) {
        handlerStarted_ = false;
        handler.Dispose();
    }
    grant_.Cancel();
    doubling_ = false;
}

void LevelCompleteUiView::OnEnable() {
    ClearDisposable();
    auto manager = game::IGameManager::Instance();
    auto* m = manager.get();
    if (!m) {
        framework::GameLog::LogError("LevelCompleteUiView: no game manager; the screen does nothing");
        return;
    }
    // Held in 64 bits so that adding 1 below cannot overflow. With 4 levels completed the title
    // reads LEVEL 5.
    const std::int64_t completed = CompletedLevels(m);
    if (doubleReward) {
        auto profile = m->UserProfile();
        // Without remote data the offer is shown. With a start level of 5 it appears from 4
        // completed levels on (4 + 1 >= 5), while 3 completed levels keep it hidden.
        auto remote = profile ? profile->RemoteData() : nullptr;
        // counter >= start − 1, written so that no remote value can overflow it.
        const bool shown = !remote || completed + 1 >= remote->DoubleRewardEnabledLevel().Value();
        doubleReward->gameObject().SetActive(shown);
    }
    auto progress = m->ProgressController();
    if (episodeTitle) {
        auto episode = progress ? progress->ActiveEpisode().Value() : nullptr;
        episodeTitle->SetText(episode ? episode->EpisodeInfo().Title() : std::string());
    }
    if (levelTitle) levelTitle->SetText(UiTextFormat::Format(levelTemplate, completed + 1));

    auto ads = m->AdsController();
    // OnEnable can run again and ClearDisposable does not empty lifeSubscriptions_, so the flag
    // keeps this subscription single. It is set only when both the service and the button exist,
    // so a later enable can still bind.
    if (ads && doubleReward && !availabilityBound_) {
        availabilityBound_ = true;
        lifeSubscriptions_.Add(ads->IsRewardedAvailable().Subscribe([this](bool available) {
            if (doubleReward) doubleReward->SetInteractable(available);
        }));
    }
    // These clicks go into the set emptied at the top of OnEnable, so enabling again replaces them
    // instead of handling each press twice.
    if (buttonNextOn) disposable.Add(buttonNextOn->OnClickAsObservable().Subscribe([this] { OnNext(); }));
    if (doubleReward)
        disposable.Add(doubleReward->OnClickAsObservable().Subscribe([this] { OnDoubleReward(); }));
}

void LevelCompleteUiView::Start() {
    auto manager = game::IGameManager::Instance();
    auto* m = manager.get();
    // Must come before OnCompleted, whose arguments are read back from the handler.
    Initialization(GlobalVariables::GetInt(gameplay::GameplayController::LevelZombie),
                   GlobalVariables::GetInt(gameplay::GameplayController::LevelSavedPeoples),
                   GlobalVariables::GetInt(gameplay::GameplayController::LevelCounterPeoples));
    animationDisposable = handler.OnCompleted(handler.SavedPeople(), handler.RegisteredPeople(),
                                              handler.KilledZombies(), CompletedLevels(m));
    handlerStarted_ = true;

    auto resources = m ? m->ResourceController() : nullptr;
    if (fakeTopPanelUiView && resources) {
        topPanelModel_ = std::make_shared<TopPanelUiModel>();
        // Starts from the current total, then follows the changes. A change's Count replaces the
        // shown number and is not added to it.
        topPanelModel_->gold.SetValue(resources->GetResource(game::ResourceType::Gold).Count);
        lifeSubscriptions_.Add(resources->ResourceChanges().Subscribe([this](const game::ResourceData& change) {
            if (change.Type == game::ResourceType::Gold && topPanelModel_) topPanelModel_->gold.SetValue(change.Count);
        }));
        fakeTopPanelUiView->Initialize(topPanelModel_);
    }
}

void LevelCompleteUiView::OnNext() {
    // Once, and not while the doubled reward is on its way.
    if (reported_ || DoubleRewardPending() || isRewardDoubled) return;
    // The guard has ruled out a doubled reward, so this passes false.
    ReportCompletion(isRewardDoubled);
}

void LevelCompleteUiView::OnDoubleReward() {
    // isRewardDoubled is not reset in this class, so Next and a second doubling stay blocked even
    // after doubling_ drops.
    if (reported_ || DoubleRewardPending() || isRewardDoubled) return;
    auto manager = game::IGameManager::Instance();
    auto ads = manager ? manager->AdsController() : nullptr;
    if (!ads) {
        framework::GameLog::LogError("LevelCompleteUiView: no ads service; the reward cannot be doubled");
        return;
    }
    if (doubleReward) doubleReward->SetInteractable(false);
    // Armed before the show command goes out, so a result that arrives during Execute already
    // finds its callback.
    grant_.Arm(*ads, [this] { StartDoubleReward(); });
    // The count-up stops first; still running, it could write over the final numbers that
    // ShowReward sets.
    if (animationDisposable) animationDisposable->Dispose();
    handler.ShowReward();
    ads->ShowRewardedCommand().Execute(kPlacement);
}

void LevelCompleteUiView::StartDoubleReward() {
    isRewardDoubled = true;
    // Keeps DoubleRewardPending true after the grant stops waiting, until the handler's payout and
    // wait are over.
    doubling_ = true;
    if (doubleReward) doubleReward->gameObject().SetActive(false);
    // The callback reports before it asks for the End state, so listeners learn of the completion,
    // with its credits made, ahead of the state change.
    disposable.Add(framework::GameRoutineExtension::ExecuteRoutine(handler.ApplyDoubleReward([this] {
        ReportCompletion(true);
        doubling_ = false;
        platform::rx::MessageBroker::Default().Publish(
            gameplay::ActivateGameplayStateMessage{gameplay::GameplayState::End});
    }),
                                                                   framework::RoutineType::Update));
}

void LevelCompleteUiView::ReportCompletion(bool doubled) {
    if (reported_) return;
    // Marked before anything is published, so a listener that leads back here during the message
    // cannot report twice.
    reported_ = true;
    // Every reward shown is credited before the game core books the level and saves.
    handler.CreditPending();
    platform::rx::MessageBroker::Default().Publish(game::LevelCompleteMessage{doubled});
}

void LevelCompleteUiView::OnDestroy() {
    // Leaving the scene loses no reward that was shown.
    if (handlerStarted_) handler.CreditPending();
    ClearDisposable();
    lifeSubscriptions_.Dispose();
    animationDisposable.reset();
}

} // namespace rr::ui
