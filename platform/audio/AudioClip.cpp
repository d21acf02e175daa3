/*
 * Builds a named clip, with SetLength turning negative lengths into zero.
 */
#include "platform/audio/AudioClip.h"

namespace rr::platform {

AudioClip::AudioClip(std::string name, float lengthSeconds) {
    SetName(std::move(name));
    SetLength(lengthSeconds);
}

} // namespace rr::platform
