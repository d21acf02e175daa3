#pragma once

#include "game/profile/PlayerProfileModel.h"
#include "game/utils/AutoHashID.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/IDisposable.h"
#include "platform/ui/Slider.h"

#include <memory>

namespace rr::ui {

// A settings slider for one exposed mixer volume. Position v stands for (v - 1) x 80 dB: 0 is -80 dB,
// 1 is 0 dB. The decibels are kept in the player record's float settings under the parameter's hash
// and reach the device with the next save.
class AudioSlider final : public platform::Behaviour {
    RR_COMPONENT(AudioSlider)

public:
    static constexpr float kRangeDecibels = 80.0f;

    platform::AudioMixerPtr audioMixer;
    game::AutoHashID parameter;
    platform::Ref<platform::Slider> slider;

    bool IsInitialized() const { return isInitialized; }

    // Once: applies the stored volume to the mixer (or takes the mixer's when none is stored), puts
    // the slider there without a change notice and follows the slider from then on.
    void Initialize();
    void SetVolume(float range01);

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Start() override { Initialize(); }
    void OnDestroy() override;

private:
    // The record of the profile as it is now: a reload replaces the record object.
    static std::shared_ptr<game::IPlayerProfileData> CurrentPlayerData();

    bool isInitialized = false;
    platform::rx::DisposablePtr changes_;
};

} // namespace rr::ui
