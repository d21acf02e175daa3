/*
 * Plays one named clip at a time by keeping its index, with -1 for none, and advancing a clock
 * each Update until the clip wraps or stops.
 */
#include "platform/render/Animation.h"

#include "platform/core/Time.h"

#include <cmath>

namespace rr::platform {

bool Animation::Play() {
    if (clips.empty()) return false;
    return Play(clips.front().name);
}

// Restarts the clip even if it is already playing; among equal names the first is used.
bool Animation::Play(std::string_view clipName) {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name != clipName) continue;
        playing_ = static_cast<int>(i);
        time_ = 0.0f;
        ++playCount_;
        lastPlayed_ = clips[i].name;
        return true;
    }
    return false;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0.0f;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return playing_ >= 0 && clips[static_cast<std::size_t>(playing_)].name == clipName;
}

void Animation::OnEnable() {
    if (playAutomatically) Play();
}

void Animation::Update() {
    if (playing_ < 0 || playing_ >= static_cast<int>(clips.size())) return;
    const LegacyAnimationClip& clip = clips[static_cast<std::size_t>(playing_)];
    time_ += Time::deltaTime();
    if (time_ < clip.length) return;
    // With a length of 2, a time of 2.3 wraps to 0.3. A looping clip of zero length stops instead,
    // since fmod by zero gives NaN.
    if (clip.loop && clip.length > 0.0f)
        time_ = std::fmod(time_, clip.length);
    else
        Stop();
}

void Animation::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("clips", clips);
    f("playAutomatically", playAutomatically);
}

} // namespace rr::platform
