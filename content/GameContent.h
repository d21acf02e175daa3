#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace rr::content {

// Registers the game's authored content: the configuration assets and the "GameManager" template
// (read from their JSON files under the content folder when first loaded), the quests, and the main,
// menu and level scenes (the main scene first, build index 0). Idempotent; registrations survive
// engine resets.
class GameContent {
public:
    static void Register();
    // The folder the authored files are read from (this source folder).
    static std::filesystem::path Folder();
    // The text of a file under Folder(); empty when it cannot be read.
    static std::string ReadText(const std::filesystem::path& relative);
    // The same, with an error naming the file when it cannot be read.
    static std::string ReadTextOrLog(const std::filesystem::path& relative);
    // The JSON of a file under Folder(); null when it cannot be read or parsed, logged with the file
    // (and the line and column of a parse error).
    static nlohmann::ordered_json ReadJson(const std::filesystem::path& relative);
};

} // namespace rr::content
