#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rr::platform {

// A text-to-text parameter dictionary in the order it was built, as the SDKs that take flat values
// receive it.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

} // namespace rr::platform
