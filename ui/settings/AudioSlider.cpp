/*
 * Moves one volume between the player record, the mixer and a slider. Initialize settles the
 * starting decibels and then subscribes; after that each slider change runs through SetVolume,
 * which writes mixer and record, until OnDestroy cancels the subscription.
 */
#include "ui/settings/AudioSlider.h"

#include "framework/lifetime/RxExtension.h"
#include "framework/logging/GameLog.h"
#include "game/IGameManager.h"
#include "game/profile/UserProfileModel.h"

namespace rr::ui {

void AudioSlider::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("audioMixer", audioMixer);
    f("parameter", parameter);
    f("slider", slider);
}

std::shared_ptr<game::IPlayerProfileData> AudioSlider::CurrentPlayerData() {
    const auto manager = game::IGameManager::Instance();
    const auto profile = manager ? manager->UserProfile() : nullptr;
    return profile ? profile->PlayerData() : nullptr;
}

void AudioSlider::Initialize() {
    if (isInitialized) return;
    // Comes first because ID() is the record key in the lookup below.
    parameter.UpdateID();
    float decibels = 0.0f;
    const auto player = CurrentPlayerData();
    if (!player) framework::GameLog::LogError("AudioSlider: no profile; the volume " + parameter.Name() + " is not kept");
    const float* stored = player ? player->CustomFloatParameters().Find(parameter.ID()) : nullptr;
    if (stored) {
        decibels = *stored;
        if (audioMixer) audioMixer->SetFloat(parameter.Name(), decibels);
    } else if (audioMixer) {
        audioMixer->GetFloat(parameter.Name(), decibels);
    }
    if (auto* s = slider.get()) {
        // Inverse of the formula in SetVolume: -20 dB gives -20 / 80 + 1 = 0.75. With neither a
        // stored value nor a mixer, decibels stays 0 and the slider stands at 1.
        s->SetValueWithoutNotify(decibels / kRangeDecibels + 1.0f);
        changes_ = s->OnValueChangedAsObservable().Subscribe([this](float value) { SetVolume(value); });
    }
    isInitialized = true;
}

void AudioSlider::SetVolume(float range01) {
    const float decibels = (range01 - 1.0f) * kRangeDecibels;
    if (audioMixer) audioMixer->SetFloat(parameter.Name(), decibels);
    // Without a profile the change still reaches the mixer but is not recorded.
    if (const auto player = CurrentPlayerData()) player->CustomFloatParameters().Set(parameter.ID(), decibels);
}

void AudioSlider::OnDestroy() {
    changes_ = framework::RxExtension::Cancel(changes_);
}

} // namespace rr::ui
