#pragma once

#include <optional>
#include <string_view>

namespace rr::platform {

// The standard easing kinds. Unset stands for the default ease (OutQuad).
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

std::string_view ToString(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

class Easing {
public:
    static constexpr Ease kDefault = Ease::OutQuad;

    // The eased progress of `t` in [0, 1] by the standard formulas: 0 at 0 and exactly 1 at 1 (back
    // and elastic overshoot in between). `t` is clamped to [0, 1].
    static float Evaluate(Ease ease, float t);
};

} // namespace rr::platform
