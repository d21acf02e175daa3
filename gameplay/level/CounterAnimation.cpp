/*
 * Keeps a shared list of enabled counters, which enabling and disabling maintain, and searches it
 * by object name.
 */
#include "gameplay/level/CounterAnimation.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace rr::gameplay {
namespace {

std::vector<platform::Ref<CounterAnimation>>& List() {
    static std::vector<platform::Ref<CounterAnimation>> list = [] {
        std::vector<platform::Ref<CounterAnimation>> v;
        v.reserve(2);
        // The hook empties the list on an engine reset, since a static would otherwise keep its
        // old entries.
        platform::Engine::AddResetHook([] { List().clear(); });
        return v;
    }();
    return list;
}

} // namespace

const std::vector<platform::Ref<CounterAnimation>>& CounterAnimation::instances() {
    return List();
}

void CounterAnimation::OnEnable() {
    List().emplace_back(this);
}

void CounterAnimation::OnDisable() {
    auto& list = List();
    // Expired references are removed along with this counter.
    std::erase_if(list, [this](const platform::Ref<CounterAnimation>& c) { return !c || c.get() == this; });
}

// Only the object's name is lowered, so the word must already be lower case: "people" matches
// "HUD_PeopleCounter", "People" matches nothing. No match gives an empty reference.
platform::Ref<CounterAnimation> CounterAnimation::Find(std::string_view lowerCaseWord) {
    for (const auto& counter : List()) {
        if (!counter) continue;
        std::string name = counter->gameObject().name();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name.find(lowerCaseWord) != std::string::npos) return counter;
    }
    return {};
}

} // namespace rr::gameplay
