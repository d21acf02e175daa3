#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rr::platform::fsm {

// A named enumeration that machine variables can hold (for instance a quest's state). The game
// registers its enumerations once by name so that authored JSON and saved texts can use value names.
class FsmEnumType {
public:
    using Entry = std::pair<std::string, std::int32_t>;

    FsmEnumType(std::string name, std::vector<Entry> entries);

    const std::string& Name() const { return name_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    // Name of a value, or empty when the value has no name.
    std::string_view NameOf(std::int32_t value) const;
    std::optional<std::int32_t> ValueOf(std::string_view name) const;

    // Registers (or replaces) a type; kept across Engine::Reset, like the code that registered it.
    static std::shared_ptr<const FsmEnumType> Register(std::string name, std::vector<Entry> entries);
    // A registered type, or empty.
    static std::shared_ptr<const FsmEnumType> Find(std::string_view name);

private:
    std::string name_;
    std::vector<Entry> entries_;
};

using FsmEnumTypePtr = std::shared_ptr<const FsmEnumType>;

} // namespace rr::platform::fsm
