#pragma once

#include "platform/core/Application.h"

#include <cstdint>

namespace rr::framework {

class DateTimeExtensions {
public:
    // 1970-01-01 00:00:00.
    static constexpr platform::CivilTime UnitTime{};

    // Whole seconds from 1970-01-01 00:00:00 UTC to `date` (its own zone offset applied), truncated
    // toward zero. Computed in 64 bits.
    static std::int64_t ToUnixTimestamp64(const platform::CivilTime& date);
    // The same clamped into the 32-bit range, for records that store it in 32 bits. An impossible
    // calendar date is logged and gives 0.
    static std::int32_t ToUnixTimestamp(const platform::CivilTime& date);
};

} // namespace rr::framework
