/*
 * Maps each force mode to its enumerator's name; a value outside them, such as 3, falls past the
 * switch and gives "Force".
 */
#include "platform/physics/ForceMode.h"

namespace rr::platform {

std::string_view ToString(ForceMode mode) {
    switch (mode) {
    case ForceMode::Force:
        return "Force";
    case ForceMode::Impulse:
        return "Impulse";
    case ForceMode::VelocityChange:
        return "VelocityChange";
    case ForceMode::Acceleration:
        return "Acceleration";
    }
    return "Force";
}

} // namespace rr::platform
