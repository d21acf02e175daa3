#pragma once

#include "framework/lifetime/IDisposableItem.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/level/LevelCompleteHandler.h"
#include "ui/level/RewardedAdGrant.h"
#include "ui/toppanel/TopPanelUiView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rr::ui {

class TopPanelUiModel;

// The level-complete screen: it pays the level's rewards through its handler, offers to double
// them for a rewarded advertisement ("CompleteScreen"), and reports the completion once, after
// every reward has been credited.
class LevelCompleteUiView final : public platform::Behaviour {
    RR_COMPONENT(LevelCompleteUiView)

public:
    static constexpr const char* levelTemplate = "LEVEL {0}";
    static constexpr const char* kPlacement = "CompleteScreen";

    platform::Ref<platform::Text> episodeTitle;
    platform::Ref<platform::Text> levelTitle;
    platform::Ref<platform::Button> buttonNextOn;
    platform::Ref<platform::Button> doubleReward;
    platform::Ref<TopPanelUiView> fakeTopPanelUiView;
    LevelCompleteHandler handler;

    bool isRewardDoubled = false;

    // Hands the handler the level's three counters.
    void Initialization(std::int32_t killedZombies, std::int32_t savedPeople, std::int32_t registeredPeople);
    // True once the completion went out.
    bool Reported() const { return reported_; }
    // True from the double-reward press until its advertisement is over or its routine has ended.
    bool DoubleRewardPending() const { return grant_.Waiting() || doubling_; }

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ClearDisposable();
    void OnNext();
    void OnDoubleReward();
    void StartDoubleReward();
    void ReportCompletion(bool doubled);

    platform::rx::CompositeDisposable disposable;
    std::shared_ptr<framework::IDisposableItem> animationDisposable;
    // Subscriptions that last until the screen is destroyed.
    platform::rx::CompositeDisposable lifeSubscriptions_;
    std::shared_ptr<TopPanelUiModel> topPanelModel_;
    RewardedAdGrant grant_{kPlacement};
    bool handlerStarted_ = false;
    bool availabilityBound_ = false;
    bool doubling_ = false;
    bool reported_ = false;
};

} // namespace rr::ui
