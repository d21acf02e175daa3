#pragma once

#include <filesystem>
#include <string>

namespace rr::content {

// Registers the game's authored configuration assets and the "GameManager" template with Resources,
// each read from its JSON file under the content folder when first loaded. Idempotent; registrations survive
// engine resets.
class GameContent {
public:
    static void Register();
    // The folder the authored files are read from (this source folder).
    static std::filesystem::path Folder();
    // The text of a file under Folder(); empty when it cannot be read.
    static std::string ReadText(const std::filesystem::path& relative);
};

} // namespace rr::content
