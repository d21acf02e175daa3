#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rr::platform {

// The folder where the game keeps its durable files (preferences, request queues). Chosen once at
// boot: the `--data-dir` folder when given, else `$XDG_DATA_HOME/rescue-run`, else
// `~/.local/share/rescue-run`. The folder is created the first time someone asks for it.
class DataFolder {
public:
    // Reads an environment variable; empty optional when it is unset.
    using Environment = std::function<std::optional<std::string>(std::string_view name)>;

    // The folder the rule picks, without touching the disk. A relative or empty XDG_DATA_HOME is
    // ignored (the XDG rule); without HOME the folder falls back to "rescue-run" under the current
    // directory.
    static std::filesystem::path Resolve(const std::optional<std::string>& dataDir, const Environment& env);
    static std::filesystem::path Resolve(const std::optional<std::string>& dataDir);

    // Sets the folder (the app calls this with the parsed `--data-dir`); forgets whether it exists.
    static void Configure(const std::optional<std::string>& dataDir);
    static void SetPath(std::filesystem::path folder);

    // The folder, created (with its parents) on first use. A folder that cannot be created is logged
    // as an error once per path; the path is returned anyway so callers fail on their own writes.
    static std::filesystem::path Path();

    // Path() / name.
    static std::filesystem::path File(std::string_view name);
};

} // namespace rr::platform
