#pragma once

#include <filesystem>

namespace rr::content {

// Registers the game's authored configuration assets and the "GameManager" template with Resources,
// each read from its JSON file under the content folder when first loaded. Idempotent; registrations survive
// engine resets.
class GameContent {
public:
    static void Register();
    // The folder the authored files are read from (this source folder).
    static std::filesystem::path Folder();
};

} // namespace rr::content
