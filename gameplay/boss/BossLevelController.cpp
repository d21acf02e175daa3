#include "gameplay/boss/BossLevelController.h"

#include "gameplay/boss/BossMessages.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/rx/MessageBroker.h"

namespace rr::gameplay {

void BossLevelController::Start() {
    runtimeParts.clear();
    for (const auto& part : roadParts) {
        if (!part) continue;
        part->gameObject().SetActive(true);
        runtimeParts.push_back(part);
    }
    finishNode_.clear();
    finishNode_.push_back(finish);
    if (auto* end = finish.get()) end->gameObject().SetActive(false);
    finishAppended_ = false;
    bossDead = false;
    if (!mainCamera) platform::Log::Error("BossLevelController: no camera; the road does not move");
    if (!finish) platform::Log::Error("BossLevelController: no finish piece; the road never ends");
    if (subscription_) subscription_->Dispose();
    subscription_ = platform::rx::MessageBroker::Default().Receive<BossDeadMessage>().Subscribe(
        [this](const BossDeadMessage&) { bossDead = true; });
    started_ = true;
}

void BossLevelController::Update() {
    if (!started_ || finishAppended_) return;
    const auto* camera = mainCamera.get();
    if (!camera) return;
    if (bossDead && finish) {
        // The last visible piece stays even when every piece is beyond the top: the finish needs
        // a piece to follow.
        while (runtimeParts.size() > 1) {
            const auto* last = runtimeParts.back().get();
            if (last && last->IsVisible(*camera)) break;
            if (last) last->gameObject().SetActive(false);
            runtimeParts.pop_back();
        }
        Swap(finishNode_, finishNode_.begin());
        finishAppended_ = true;
        return;
    }
    // Each piece moves at most once a frame, so a piece that stays passed where it lands (a road
    // too short for the view) cannot hold the frame.
    for (std::size_t moves = runtimeParts.size(); moves > 0 && !runtimeParts.empty(); --moves) {
        const auto* first = runtimeParts.front().get();
        if (!first || !first->IsPassed(*camera)) break;
        Swap(runtimeParts, runtimeParts.begin());
    }
}

void BossLevelController::Swap(std::list<platform::Ref<RoadPart>>& from, Node node) {
    const platform::Ref<RoadPart> moved = *node;
    // A road of one piece: the piece moves on to begin where it ends itself. Onto an empty road
    // the node goes where it stands.
    platform::Ref<RoadPart> last;
    if (&from == &runtimeParts)
        last = runtimeParts.size() == 1 ? moved : runtimeParts.back();
    else if (!runtimeParts.empty())
        last = runtimeParts.back();
    runtimeParts.splice(runtimeParts.end(), from, node);
    auto* part = moved.get();
    if (!part) return;
    const auto* tail = last.get();
    if (tail && tail->endTransform && part->beginTransform) {
        auto& root = part->transform();
        root.SetPosition(root.position() + (tail->endTransform->position() - part->beginTransform->position()));
    }
    Restart(*part);
}

void BossLevelController::Restart(RoadPart& part) {
    part.gameObject().SetActive(false);
    part.gameObject().SetActive(true);
}

void BossLevelController::OnDestroy() {
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
}

} // namespace rr::gameplay
