/*
 * Builds the name and number tables of four enumerations and registers each on first use. Every
 * getter keeps the result in a function-local static, so later callers share the same pointer. Two
 * tables walk a range of values, one comes from the enumeration's own entries and one is written
 * out.
 */
#include "game/actions/GameFsmEnums.h"

#include "game/resources/GameResourceUtils.h"
#include "game/state/GameState.h"
#include "platform/core/Application.h"
#include "platform/haptics/Haptics.h"

#include <string>
#include <vector>

namespace rr::game {

namespace {

using platform::fsm::FsmEnumType;
using platform::fsm::FsmEnumTypePtr;

// Every value from `first` to `last` with the name `name(value)` gives it.
template <class E, class Name>
FsmEnumTypePtr RegisterRange(const char* typeName, E first, E last, Name&& name) {
    std::vector<FsmEnumType::Entry> entries;
    // Both ends are included: a range from 0 to 2 gives three entries. Each integer between them
    // is passed to name, and an enumerator added after last stays out until the caller's bound
    // moves.
    for (auto v = static_cast<std::int32_t>(first); v <= static_cast<std::int32_t>(last); ++v)
        entries.emplace_back(std::string(name(static_cast<E>(v))), v);
    return FsmEnumType::Register(typeName, std::move(entries));
}

} // namespace

const FsmEnumTypePtr& ResourceTypeFsmEnum() {
    static const FsmEnumTypePtr type = [] {
        std::vector<FsmEnumType::Entry> entries;
        // Takes the values from the entry list, so they need not be consecutive.
        for (const auto& [value, name] : EnumEntries(ResourceType{}))
            entries.emplace_back(std::string(name), static_cast<std::int32_t>(value));
        return FsmEnumType::Register("ResourceType", std::move(entries));
    }();
    return type;
}

const FsmEnumTypePtr& GameStateFsmEnum() {
    static const FsmEnumTypePtr type = RegisterRange(
        "GameState", GameState::Initialize, GameState::TestGamplay, [](GameState s) { return ToString(s); });
    return type;
}

const FsmEnumTypePtr& HapticTypeFsmEnum() {
    // None is the upper bound, so it must stay numbered after Selection; below it the loop would
    // add no entries.
    static const FsmEnumTypePtr type =
        RegisterRange("HapticType", platform::HapticType::Selection, platform::HapticType::None,
                      [](platform::HapticType t) { return platform::ToString(t); });
    return type;
}

const FsmEnumTypePtr& GarbageCollectorModeFsmEnum() {
    static const FsmEnumTypePtr type =
        FsmEnumType::Register("GarbageCollectorMode", {{"Disabled", 0}, {"Enabled", 1}});
    return type;
}

} // namespace rr::game
