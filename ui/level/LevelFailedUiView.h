#pragma once

#include "framework/lifetime/LifeTimeDefinition.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Button.h"
#include "ui/level/RewardedAdGrant.h"

namespace rr::ui {

// The level-failed screen: revive through a rewarded advertisement ("DeathScreen") while the remote
// limits allow it, or go back to the menu after an interstitial request and a failure report.
class LevelFailedUiView final : public platform::Behaviour {
    RR_COMPONENT(LevelFailedUiView)

public:
    static constexpr const char* kPlacement = "DeathScreen";
    // The health component of the player's vehicle, as authored.
    static constexpr std::int32_t kVehicleHealthId = 1;

    platform::Ref<platform::Button> moveToMenuButton;
    platform::Ref<platform::Button> reviveButton;

    // The game state Menu.
    void MoveToMenu();
    // The game state Gameplay, then the screen hides.
    void Continue();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("moveToMenuButton", moveToMenuButton);
        f("reviveButton", reviveButton);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnMenu();
    void OnRevive();
    static void Revive(float immortalityTime);

    framework::LifeTimeDefinition lifeTimeDefinition;
    RewardedAdGrant grant_{kPlacement};
    bool menuPressed_ = false;
    float immortalityTime_ = 3.0f;
};

} // namespace rr::ui
