/*
 * Feeds the level progress bar. Messages store the start, finish and current positions as they
 * arrive, and every update turns the latest three into one ratio in the model that the view is
 * initialized with. The subscriptions and the view's release share one disposable set.
 */
#include "ui/level/LevelProgressInfoUiView.h"

#include "framework/utils/IntToStringConverter.h"
#include "game/IGameManager.h"
#include "game/progress/IProgressController.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/math/Mathf.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/Observable.h"

namespace rr::ui {

using gameplay::LevelProgressComponent;
using gameplay::PlayerPositionMessage;
using gameplay::PlayerStartPositionMessage;

void LevelProgressInfoUiView::Awake() {
    auto& bus = platform::rx::MessageBroker::Default();
    disposables.Add(bus.Receive<LevelProgressComponent>().Subscribe(
        [this](const LevelProgressComponent& m) { finishPoint = m.FinishPoint; }));
    disposables.Add(bus.Receive<PlayerPositionMessage>().Subscribe(
        [this](const PlayerPositionMessage& m) { currentPosition = m.Position; }));
    disposables.Add(bus.Receive<PlayerStartPositionMessage>().Subscribe(
        [this](const PlayerStartPositionMessage& m) { startPoint = m.Position; }));
    disposables.Add(platform::rx::Observable::EveryUpdate().Subscribe([this](std::int64_t) { UpdateProgress(); }));

    auto manager = game::IGameManager::Instance();
    auto progress = manager ? manager->ProgressController() : nullptr;
    const std::int32_t completed = progress ? progress->LevelsCounter().Value() : 0;
    // With 4 levels completed the bar runs from "5" to "6"; without a progress controller it runs
    // from "1" to "2".
    progressionUiModel->StartTitle.SetValue(framework::IntToStringConverter::ToStringFromCache(completed + 1));
    progressionUiModel->EndTitle.SetValue(framework::IntToStringConverter::ToStringFromCache(completed + 2));
    if (auto* view = levelProgress.get()) {
        view->Initialize(progressionUiModel);
        // The cleanup holds its own reference and checks it again when it runs, as the view may be
        // gone by then.
        platform::Ref<ProgressUiView> bound = levelProgress;
        disposables.Add(platform::rx::Disposable::Create([bound] {
            if (auto* v = bound.get()) v->Release();
        }));
    }
}

void LevelProgressInfoUiView::UpdateProgress() {
    const float total = platform::Vector3::Distance(startPoint, finishPoint);
    const float travelled = platform::Vector3::Distance(currentPosition, startPoint);
    // A start and finish that coincide would divide by zero, so they count as complete. Otherwise
    // 50 travelled of 200 gives 0.25, measured in straight lines from the start.
    progressionUiModel->Progress.SetValue(platform::Mathf::Approximately(total, 0.0f) ? 1.0f : travelled / total);
}

} // namespace rr::ui
