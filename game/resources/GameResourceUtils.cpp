/*
 * Builds the text form by clearing and refilling one static string, whose capacity is kept between
 * calls, so repeated calls rarely allocate.
 */
#include "game/resources/GameResourceUtils.h"

#include <fmt/format.h>
#include <iterator>
#include <string>

namespace rr::game {

std::string_view ToString(const ResourceData& data) {
    static std::string buffer = [] {
        std::string s;
        s.reserve(100);
        return s;
    }();
    buffer.clear();
    fmt::format_to(std::back_inserter(buffer), "Resource : \n{}Count : \n{}Increase : \n{}",
                   ToString(data.Type), data.Count, data.Increase ? "True" : "False");
    return buffer;
}

} // namespace rr::game
