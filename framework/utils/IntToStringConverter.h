#pragma once

#include <cstdint>
#include <string>

namespace rr::framework {

// Decimal texts of integers shown every frame, each formatted once.
class IntToStringConverter {
public:
    static const std::string& ToStringFromCache(std::int32_t value);
};

} // namespace rr::framework
