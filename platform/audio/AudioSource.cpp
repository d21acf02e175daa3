/*
 * Keeps time for one main clip and for a list of overlapping one-shots. Play and PlayOneShot start
 * the clocks, Update moves them on by the unscaled frame time and drops what has run out, and Stop
 * ends both kinds. The play counters and one-shot records outlive Stop.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace rr::platform {

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    time_ = 0.0;
    playing_ = static_cast<bool>(clip_);
    if (playing_) ++playCount_;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource on " + name() + ": PlayOneShot without a clip");
        return;
    }
    if (!std::isfinite(volumeScale) || volumeScale < 0.0f) volumeScale = 0.0f;
    // At 32 records the oldest 16 go in one erase, so the next push leaves 17; oneShotCount_ still
    // holds the full total.
    if (oneShots_.size() >= kOneShotRecordLimit)
        oneShots_.erase(oneShots_.begin(), oneShots_.begin() + kOneShotRecordLimit / 2);
    oneShots_.push_back({clip->name(), volumeScale, Time::frameCount()});
    ++oneShotCount_;
    voices_.push_back({clip->length()});
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0.0;
    voices_.clear();
}

void AudioSource::Update() {
    const double dt = Time::unscaledDeltaTime();
    if (playing_) {
        const double length = clip_ ? clip_->length() : 0.0;
        time_ += dt;
        if (time_ >= length) {
            if (loop_ && length > 0.0) {
                // Keeps the overshoot: a 2 s clip that reaches 2.5 s goes on from 0.5 s.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0.0;
            }
        }
    }
    for (auto& voice : voices_)
        voice.left -= dt;
    std::erase_if(voices_, [](const Voice& v) { return v.left <= 0.0; });
}

void AudioSource::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("clip", clip_);
    f("volume", volume_);
    f("loop", loop_);
}

} // namespace rr::platform
