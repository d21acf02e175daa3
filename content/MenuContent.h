#pragma once

namespace rr::content {

// The menu scenes' screen and effect components, the mixer their volume sliders drive and the
// episode selector's cards. Only authored data names the components, so their types register
// through this source, which the scene registration links in.
class MenuContent {
public:
    static constexpr const char* kMixerPath = "Audio/MenuMixer";
    static constexpr const char* kMixerFile = "config/audio_mixer.json";
    static constexpr const char* kEpisodeCardsFile = "ui/episode_cards.json";

    // Idempotent.
    static void Register();
};

} // namespace rr::content
