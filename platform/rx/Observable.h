#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/detail/SubjectCore.h"

#include <cstdint>

namespace rr::platform::rx {

// Sources that come from the clock and the frame.
class Observable {
public:
    // Emits 0 once `seconds` went by on the clock, then completes.
    static Stream<std::int64_t> Timer(double seconds, TimeBase base = TimeBase::Scaled);
    // Emits 0, 1, 2, ... every `seconds` (the first after one period). At most once per update; a
    // period of zero or less emits every update.
    static Stream<std::int64_t> Interval(double seconds, TimeBase base = TimeBase::Scaled);

    // The frame count, once per update, per fixed step and per late update.
    static Stream<std::int64_t> EveryUpdate();
    static Stream<std::int64_t> EveryFixedUpdate();
    static Stream<std::int64_t> EveryLateUpdate();
};

namespace detail {
enum class FrameStreamKind { Update, FixedUpdate, LateUpdate };
SubjectCore<std::int64_t>& FrameStream(FrameStreamKind kind);
} // namespace detail

} // namespace rr::platform::rx
