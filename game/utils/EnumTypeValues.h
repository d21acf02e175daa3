#pragma once

#include "framework/utils/EnumValue.h"
#include "platform/math/Random.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace rr::game {

// The values of an enumeration in ascending order, with their names, filled on first use. The
// enumeration lists itself through `EnumEntries(T)` next to it (see framework::EnumValue).
template <class T>
requires std::is_enum_v<T>
class EnumTypeValues {
public:
    static const std::vector<T>& Values() { return framework::EnumValue<T>::Values(); }
    static const std::vector<std::string>& Names() { return framework::EnumValue<T>::Names(); }

    // A uniformly random value, drawn from the shared random source.
    static T GetRandom() { return GetRandom(platform::Random::Default()); }
    static T GetRandom(platform::Random& random) {
        const auto& values = Values();
        if (values.empty()) throw std::logic_error("EnumTypeValues.GetRandom: the enumeration has no values");
        return values[static_cast<std::size_t>(random.Range(0, static_cast<int>(values.size())))];
    }
};

} // namespace rr::game
