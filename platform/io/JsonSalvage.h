#pragma once

#include "platform/io/JsonUtil.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rr::platform {

// What can still be read of a broken JSON object: its top-level members whose value is a string or
// a number, each read on its own, so one bad token loses only the member it sits in. Members whose
// key or value does not read are left out; a later member of the same key wins. Linear in the
// text and never recursive, so any input is safe.
class JsonSalvage {
public:
    using Member = std::pair<std::string, OrderedJson>;
    static std::vector<Member> TopLevelMembers(std::string_view text);
};

} // namespace rr::platform
