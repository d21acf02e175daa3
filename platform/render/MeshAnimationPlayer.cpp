/*
 * Runs a clock over a list of timed clips and reports when the current clip reaches its length.
 * Update feeds scaled frame time times speed into Advance, which moves the clock, wraps or holds
 * it at the end and then calls Finish to tell the listeners and, if a method name is set, the
 * event receivers. Play, CrossFade and SetPlaybackState pick the clip; while current_ is -1,
 * Advance does nothing.
 */
#include "platform/render/MeshAnimationPlayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/AnimationEvent.h"

#include <cmath>
#include <fmt/format.h>

namespace rr::platform {

bool MeshAnimationPlayer::Valid(int index) const {
    if (index >= 0 && index < static_cast<int>(clips.size())) return true;
    Log::Error(fmt::format("MeshAnimationPlayer {}: no clip {} (it has {})", name(), index, clips.size()));
    return false;
}

void MeshAnimationPlayer::Play(int index) {
    if (!Valid(index)) return;
    ++playCount_;
    current_ = index;
    time_ = 0.0f;
    fadeRemaining_ = 0.0f;
    holding_ = false;
}

void MeshAnimationPlayer::CrossFade(int index, float fadeLength) {
    if (!Valid(index)) return;
    ++crossFadeCount_;
    current_ = index;
    time_ = 0.0f;
    fadeRemaining_ = fadeLength > 0.0f ? fadeLength : 0.0f;
    holding_ = false;
}

std::string_view MeshAnimationPlayer::currentClipName() const {
    if (current_ < 0 || current_ >= static_cast<int>(clips.size())) return {};
    return clips[static_cast<std::size_t>(current_)].name;
}

void MeshAnimationPlayer::Finish() {
    ++finishedCount_;
    // Assign keeps the buffer: clip names fit after the first report.
    lastFinished_.assign(clips[static_cast<std::size_t>(current_)].name);
    const std::string& clipName = lastFinished_;
    onAnimationFinished.Invoke(clipName);
    // A listener may have destroyed this player, so alive() is asked before its object is used.
    if (!finishedEventMethod.empty() && alive()) {
        // Reused, so a report allocates nothing once the names fit.
        finishedEvent_.functionName.assign(finishedEventMethod);
        finishedEvent_.stringParameter.assign(clipName);
        AnimationEvents::SendUpwards(gameObject(), finishedEvent_);
    }
}

void MeshAnimationPlayer::Advance(float seconds) {
    if (current_ < 0 || current_ >= static_cast<int>(clips.size()) || holding_) return;
    fadeRemaining_ = fadeRemaining_ > seconds ? fadeRemaining_ - seconds : 0.0f;
    time_ += seconds;
    const MeshAnimationClip& clip = clips[static_cast<std::size_t>(current_)];
    if (time_ < clip.length) return;
    if (clip.loop && clip.length > 0.0f) {
        // Keeps the overshoot so the loop holds its rhythm: 0.9 plus a step of 0.25 in a clip of
        // length 1.0 goes on from 0.15.
        time_ = std::fmod(time_, clip.length);
    } else {
        // A looping clip of length 0 also ends here, which avoids fmod by zero and a report on
        // every step.
        time_ = clip.length;
        holding_ = true;
    }
    // A receiver may start another clip; that one then plays from its start.
    Finish();
}

void MeshAnimationPlayer::SetPlaybackState(const PlaybackState& state) {
    // An index this player has no clip for becomes -1 without a log, and playCount_ stays as it
    // was.
    current_ = state.clip >= 0 && state.clip < static_cast<int>(clips.size()) ? state.clip : -1;
    time_ = state.time;
    fadeRemaining_ = state.fadeRemaining;
    holding_ = state.holding;
    speed = state.speed;
}

void MeshAnimationPlayer::OnEnable() {
    // Enabling again keeps a clip that is already current, along with its time.
    if (current_ < 0 && !clips.empty()) Play(0);
}

void MeshAnimationPlayer::Update() {
    Advance(Time::deltaTime() * speed);
}

void MeshAnimationPlayer::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("clips", clips);
    f("speed", speed);
    f("finishedEventMethod", finishedEventMethod);
}

} // namespace rr::platform
