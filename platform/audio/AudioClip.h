#pragma once

#include "platform/core/Asset.h"

#include <memory>
#include <string>

namespace rr::platform {

// A sound as a named asset: registered in Resources by path and referenced by sources. Headless, a
// clip is its name and its length.
class AudioClip final : public Asset {
    RR_ASSET(AudioClip)
public:
    AudioClip() = default;
    AudioClip(std::string name, float lengthSeconds);
    AudioClip(const AudioClip&) = default;

    // Seconds; never negative.
    float length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds > 0.0f ? seconds : 0.0f; }

    void DeclareFields(FieldVisitor& f) override { f("length", length_); }

private:
    float length_ = 0.0f;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace rr::platform
