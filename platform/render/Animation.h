#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/TimedClip.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

using LegacyAnimationClip = TimedClip;

// The simple (legacy) animation component: named clips, played from the start by name or the
// default (first) clip; a one-shot clip stops at its end. With `playAutomatically` the default clip
// plays whenever the component is enabled.
class Animation final : public Behaviour {
    RR_COMPONENT(Animation)

public:
    std::vector<LegacyAnimationClip> clips;
    bool playAutomatically = true;

    // False when there is no such clip (nothing changes).
    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view clipName) const;
    float time() const { return time_; }

    // Records.
    std::int64_t playCount() const { return playCount_; }
    const std::string& lastPlayedClip() const { return lastPlayed_; }

    void DeclareFields(FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    int playing_ = -1;
    float time_ = 0.0f;
    std::int64_t playCount_ = 0;
    std::string lastPlayed_;
};

} // namespace rr::platform
