#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rr::platform {

// Plays clips on its object. Headless, playing is keeping time: a clip started by Play runs for its
// length on the real (unscaled) clock, or for ever when looping; one-shots sound alongside it and
// are recorded for tests. Disabling the source or deactivating its object stops everything.
class AudioSource final : public Behaviour {
    RR_COMPONENT(AudioSource)
public:
    struct OneShot {
        std::string clip;
        float volumeScale = 1.0f;
        std::int64_t frame = 0;
    };
    // Most recent one-shots kept in oneShots().
    static constexpr std::size_t kOneShotRecordLimit = 32;

    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    // 0 to 1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Starts the clip from its beginning (again, when it plays). Without a clip nothing plays.
    void Play();
    // Plays `clip` once on top of whatever plays, at volume() x `volumeScale`; a missing clip is
    // logged and ignored.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    // The clip started by Play is playing (one-shots do not count).
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }

    // Records for tests.
    std::size_t playCount() const { return playCount_; }
    std::size_t oneShotCount() const { return oneShotCount_; }
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // One-shots still sounding.
    std::size_t oneShotsPlaying() const { return voices_.size(); }

    void DeclareFields(FieldVisitor& f) override;

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    struct Voice {
        double left = 0.0;
    };

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool loop_ = false;

    bool playing_ = false;
    double time_ = 0.0;
    std::vector<Voice> voices_;
    std::size_t playCount_ = 0;
    std::size_t oneShotCount_ = 0;
    std::vector<OneShot> oneShots_;
};

} // namespace rr::platform
