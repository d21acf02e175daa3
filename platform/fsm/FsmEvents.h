#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rr::platform::fsm {

// Event names are interned once into small ids, so sending an event (by name or id) never
// allocates and transitions compare ids. An event that no machine was ever authored with has no id
// and therefore cannot be handled by anyone.
class FsmEvents {
public:
    using Id = std::int32_t;
    static constexpr Id kNone = -1;
    // "FINISHED": sent by a machine to itself when every action of its state has finished.
    static constexpr Id kFinished = 0;
    static constexpr std::string_view kFinishedName = "FINISHED";

    static Id Intern(std::string_view name);
    static Id Find(std::string_view name);
    static const std::string& Name(Id id);
};

} // namespace rr::platform::fsm
