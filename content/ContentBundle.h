#pragma once

#include <string_view>

namespace rr::content {

// A content file of object templates and assets by resource path:
// {"templates": {path: template, ...}, "assets": {path: asset, ...}}.
class ContentBundle {
public:
    // Registers every template and asset of the file with the resources.
    static void Register(const char* file);
    // The authored-file check of a bundle: loads each template and asset as the game would.
    static void Check(std::string_view text, std::string_view source);
};

} // namespace rr::content
