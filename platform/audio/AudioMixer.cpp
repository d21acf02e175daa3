#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace rr::platform {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {}

void AudioMixer::ExposeParameter(std::string_view parameter, float decibels) {
    if (!std::isfinite(decibels)) decibels = 0.0f;
    parameters_.insert_or_assign(std::string(parameter), decibels);
}

bool AudioMixer::IsExposed(std::string_view parameter) const {
    return parameters_.find(parameter) != parameters_.end();
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> names;
    names.reserve(parameters_.size());
    for (const auto& [name, parameter] : parameters_)
        names.push_back(name);
    return names;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto it = parameters_.find(parameter);
    if (it == parameters_.end() || !std::isfinite(decibels)) return false;
    it->second = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    decibels = it->second;
    return true;
}

} // namespace rr::platform
