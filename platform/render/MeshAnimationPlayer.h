#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/AnimationEvent.h"
#include "platform/render/TimedClip.h"
#include "platform/ui/ListenerList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

// One baked clip of a vertex-animated mesh.
using MeshAnimationClip = TimedClip;

// The player of a vertex-animated mesh: plays or cross-fades to a clip by index and reports each
// clip that reaches its end by name, `length` seconds (of scaled time × `speed`) after it started.
// A looping clip reports at the end of every cycle and goes on; a one-shot clip reports once and
// holds its last frame. The report goes to `onAnimationFinished` listeners and, when
// `finishedEventMethod` is set, as an animation event (string argument: the clip name) to the
// player's object or the nearest ancestor with a receiver, which is how a template wires the
// player to the component on its root. Clip 0 starts when the player is first enabled.
class MeshAnimationPlayer final : public Behaviour {
    RR_COMPONENT(MeshAnimationPlayer)

public:
    std::vector<MeshAnimationClip> clips;
    float speed = 1.0f;
    std::string finishedEventMethod;

    ListenerList<const std::string&> onAnimationFinished{"MeshAnimationPlayer.onAnimationFinished"};

    // Out-of-range indexes are logged and ignored.
    void Play(int index);
    void CrossFade(int index, float fadeLength = 0.25f);

    int currentClipIndex() const { return current_; }
    // Empty when no clip plays.
    std::string_view currentClipName() const;
    float clipTime() const { return time_; }
    // Seconds of cross-fade left.
    float fadeRemaining() const { return fadeRemaining_; }

    // Where playback stands; copied between players that play in step.
    struct PlaybackState {
        int clip = -1;
        float time = 0.0f;
        float fadeRemaining = 0.0f;
        bool holding = false;
        float speed = 1.0f;
    };
    PlaybackState playbackState() const { return {current_, time_, fadeRemaining_, holding_, speed}; }
    void SetPlaybackState(const PlaybackState& state);

    // Advances by `seconds` (the frame does it by itself).
    void Advance(float seconds);

    // Records.
    std::int64_t playCount() const { return playCount_; }
    std::int64_t crossFadeCount() const { return crossFadeCount_; }
    std::int64_t finishedCount() const { return finishedCount_; }
    const std::string& lastFinishedClip() const { return lastFinished_; }

    void DeclareFields(FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool Valid(int index) const;
    void Finish();

    int current_ = -1;
    float time_ = 0.0f;
    float fadeRemaining_ = 0.0f;
    bool holding_ = false;
    std::int64_t playCount_ = 0;
    std::int64_t crossFadeCount_ = 0;
    std::int64_t finishedCount_ = 0;
    std::string lastFinished_;
    AnimationEvent finishedEvent_;
};

} // namespace rr::platform
