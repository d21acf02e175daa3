#pragma once

#include "platform/math/Vector3.h"

namespace rr::framework {

// A path from a begin point to an end point, read at a progress in 0..1.
class IVector3Curve {
public:
    virtual ~IVector3Curve() = default;
    virtual platform::Vector3 Evaluate(const platform::Vector3& beginPosition,
                                       const platform::Vector3& endPosition, float progress) const = 0;
};

} // namespace rr::framework
