/*
 * Hands out event ids in order of first use, each id being the name's index in a deque, with a
 * hash map for the way back from name to id. Entries are not removed, so an id stays valid once
 * given.
 */
#include "platform/fsm/FsmEvents.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace rr::platform::fsm {

namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Table {
    // The map's keys are views into these strings. A deque leaves its elements in place when it
    // grows at the end; a vector would move them and leave views dangling.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, FsmEvents::Id, NameHash, std::equal_to<>> ids;
    // Has to be the first entry, since kFinished is index 0.
    Table() {
        names.emplace_back(FsmEvents::kFinishedName);
        ids.emplace(names.back(), FsmEvents::kFinished);
    }
};

Table& Events() {
    static Table table;
    return table;
}

} // namespace

FsmEvents::Id FsmEvents::Intern(std::string_view name) {
    auto& table = Events();
    auto it = table.ids.find(name);
    if (it != table.ids.end()) return it->second;
    // The size before insertion is the new index: the first name after "FINISHED" gets 1.
    auto id = static_cast<Id>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(table.names.back(), id);
    return id;
}

FsmEvents::Id FsmEvents::Find(std::string_view name) {
    auto& table = Events();
    auto it = table.ids.find(name);
    return it == table.ids.end() ? kNone : it->second;
}

const std::string& FsmEvents::Name(Id id) {
    static const std::string none;
    auto& table = Events();
    return id >= 0 && static_cast<std::size_t>(id) < table.names.size()
               ? table.names[static_cast<std::size_t>(id)]
               : none;
}

} // namespace rr::platform::fsm
