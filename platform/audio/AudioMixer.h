#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

// A mixer asset with named exposed parameters in decibels (volumes of its groups). Shared by
// std::shared_ptr like every asset. Only exposed names can be read or set.
class AudioMixer {
public:
    explicit AudioMixer(std::string name = {});

    const std::string& name() const { return name_; }

    // Declares a parameter (the authored mixer does this); exposing it again resets it to the value.
    void ExposeParameter(std::string_view parameter, float decibels = 0.0f);
    bool IsExposed(std::string_view parameter) const;
    std::vector<std::string> ExposedParameters() const;

    // False, changing nothing, for a name that is not exposed or a value that is not finite.
    bool SetFloat(std::string_view parameter, float decibels);
    // False, leaving `decibels` as it was, for a name that is not exposed.
    bool GetFloat(std::string_view parameter, float& decibels) const;

private:
    std::string name_;
    std::map<std::string, float, std::less<>> parameters_;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

} // namespace rr::platform
