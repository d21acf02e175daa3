#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/rx/CompositeDisposable.h"
#include "ui/level/ProgressUiView.h"

namespace rr::ui {

// Drives the level's progress bar: the vehicle's way from where it started to the finish, and the
// number of this level and the next.
class LevelProgressInfoUiView : public platform::Behaviour {
    RR_COMPONENT(LevelProgressInfoUiView)

public:
    platform::Ref<ProgressUiView> levelProgress;
    ProgressionUiModelPtr progressionUiModel = std::make_shared<ProgressionUiModel>();
    platform::Vector3 currentPosition;
    platform::Vector3 startPoint;
    platform::Vector3 finishPoint;

    // Travelled ÷ the track's length, unclamped; 1 when start and finish coincide.
    void UpdateProgress();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("levelProgress", levelProgress);
    }

protected:
    void Awake() override;
    void OnDestroy() override { disposables.Clear(); }

private:
    platform::rx::CompositeDisposable disposables;
};

} // namespace rr::ui
