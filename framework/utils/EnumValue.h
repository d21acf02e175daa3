#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace rr::framework {

// The values and names of an enumeration, in ascending order of value, built once per type.
//
// The enumeration lists itself with a function found next to it by argument-dependent lookup,
// returning a range of {value, name} pairs in any order:
//   constexpr std::array<std::pair<ResourceType, std::string_view>, 8> EnumEntries(ResourceType);
template <class T>
requires std::is_enum_v<T>
class EnumValue {
public:
    static const std::vector<T>& Values() { return Data().values; }
    static const std::vector<std::string>& Names() { return Data().names; }

private:
    struct Lists {
        std::vector<T> values;
        std::vector<std::string> names;
    };

    static const Lists& Data() {
        static const Lists lists = [] {
            std::vector<std::pair<T, std::string_view>> entries;
            for (const auto& [value, name] : EnumEntries(T{}))
                entries.emplace_back(value, name);
            std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                return static_cast<std::underlying_type_t<T>>(a.first) <
                       static_cast<std::underlying_type_t<T>>(b.first);
            });
            Lists built;
            for (const auto& [value, name] : entries) {
                built.values.push_back(value);
                built.names.emplace_back(name);
            }
            return built;
        }();
        return lists;
    }
};

} // namespace rr::framework
