#pragma once

#include "platform/core/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

// A mixer asset with named exposed parameters in decibels (the volumes of its groups). Only exposed
// names can be read or set.
class AudioMixer final : public Asset {
    RR_ASSET(AudioMixer)
public:
    struct ExposedParameter {
        std::string name;
        float decibels = 0.0f;
        void DeclareFields(FieldVisitor& f) {
            f("name", name);
            f("decibels", decibels);
        }
    };

    AudioMixer() = default;
    explicit AudioMixer(std::string name);
    AudioMixer(const AudioMixer&) = default;

    // Declares a parameter (the authored mixer does this); exposing it again resets it to the value.
    void ExposeParameter(std::string_view parameter, float decibels = 0.0f);
    bool IsExposed(std::string_view parameter) const;
    std::vector<std::string> ExposedParameters() const;

    // False, changing nothing, for a name that is not exposed or a value that is not finite.
    bool SetFloat(std::string_view parameter, float decibels);
    // False, leaving `decibels` as it was, for a name that is not exposed.
    bool GetFloat(std::string_view parameter, float& decibels) const;

    void DeclareFields(FieldVisitor& f) override { f("parameters", parameters_); }

private:
    ExposedParameter* Find(std::string_view parameter);
    const ExposedParameter* Find(std::string_view parameter) const;

    std::vector<ExposedParameter> parameters_; // in the order exposed
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

} // namespace rr::platform
