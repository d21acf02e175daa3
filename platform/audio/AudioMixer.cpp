/*
 * Keeps a list of named decibel values, found by linear search on the exact name. A parameter must
 * be exposed before SetFloat or GetFloat will accept it.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace rr::platform {

AudioMixer::AudioMixer(std::string name) {
    SetName(std::move(name));
}

AudioMixer::ExposedParameter* AudioMixer::Find(std::string_view parameter) {
    for (auto& p : parameters_)
        if (p.name == parameter) return &p;
    return nullptr;
}

const AudioMixer::ExposedParameter* AudioMixer::Find(std::string_view parameter) const {
    for (const auto& p : parameters_)
        if (p.name == parameter) return &p;
    return nullptr;
}

// Exposing a name again overwrites its value instead of adding a duplicate. A NaN or infinite
// value becomes 0 dB here, whereas SetFloat refuses it.
void AudioMixer::ExposeParameter(std::string_view parameter, float decibels) {
    if (!std::isfinite(decibels)) decibels = 0.0f;
    if (ExposedParameter* p = Find(parameter)) {
        p->decibels = decibels;
        return;
    }
    parameters_.push_back({std::string(parameter), decibels});
}

bool AudioMixer::IsExposed(std::string_view parameter) const {
    return Find(parameter) != nullptr;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> names;
    names.reserve(parameters_.size());
    for (const auto& p : parameters_)
        names.push_back(p.name);
    return names;
}

// Returns false and keeps the old value when the name is not exposed or the number is not finite.
bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    ExposedParameter* p = Find(parameter);
    if (p == nullptr || !std::isfinite(decibels)) return false;
    p->decibels = decibels;
    return true;
}

// On an unknown name the output argument is left untouched.
bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const ExposedParameter* p = Find(parameter);
    if (p == nullptr) return false;
    decibels = p->decibels;
    return true;
}

} // namespace rr::platform
