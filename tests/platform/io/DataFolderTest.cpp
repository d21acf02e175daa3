/*
 * Checks how the data folder is chosen, when it is created and what happens if it cannot be.
 * Resolve is tested with a made-up environment, while the other tests use real folders inside a
 * temporary one.
 */
#include "platform/io/DataFolder.h"

#include "platform/io/PreferencesStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace rr::platform {
namespace {

// Stands in for the process environment. The map is moved into the returned function, which
// therefore does not depend on the argument's lifetime. An absent name gives no value, which is
// different from a name set to an empty string.
DataFolder::Environment Env(std::map<std::string, std::string> values) {
    return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        const auto it = values.find(std::string(name));
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

TEST(DataFolderTest, ResolveFollowsCommandLineThenXdgThenHome) {
    struct Case {
        const char* label;
        std::optional<std::string> dataDir;
        std::map<std::string, std::string> env;
        std::filesystem::path expected;
    };
    // Each source is skipped when empty, and the XDG folder also when relative. With nothing
    // usable left, the result is a folder relative to the working directory.
    const Case cases[] = {
        {"--data-dir wins",
         std::string("/tmp/given"),
         {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}},
         "/tmp/given"},
        {"xdg", std::nullopt, {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/rescue-run"},
        {"empty xdg falls to home",
         std::nullopt,
         {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
         "/h/.local/share/rescue-run"},
        {"relative xdg is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
         "/h/.local/share/rescue-run"},
        {"home", std::nullopt, {{"HOME", "/h"}}, "/h/.local/share/rescue-run"},
        {"nothing set", std::nullopt, {}, "rescue-run"},
        {"empty --data-dir is not a folder", std::string(""), {{"HOME", "/h"}}, "/h/.local/share/rescue-run"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataFolder::Resolve(c.dataDir, Env(c.env)), c.expected) << c.label;
}

TEST(DataFolderTest, FolderIsCreatedOnFirstUseOnly) {
    test::TempFolder temp;
    const auto folder = temp / "nested/data";
    DataFolder::SetPath(folder);
    // Setting the path touches nothing on disk; asking for a file in it creates the folder with
    // its parents.
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(DataFolder::File("prefs.json"), folder / "prefs.json");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(DataFolderTest, FolderThatCannotBeMadeIsLoggedAndTheStoreFailsToSave) {
    test::TempFolder temp;
    // An ordinary file in the place of a parent folder makes creation fail whatever the user's
    // rights are.
    std::ofstream(temp / "occupied") << "a file, not a folder";
    test::LogCapture log;
    DataFolder::SetPath(temp / "occupied" / "data");
    // A path is returned even on failure, so the caller learns of the problem when saving. That
    // gives the second error counted below.
    const auto file = DataFolder::File("prefs.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be created"));
    PreferencesStore store(file);
    store.SetInt("x", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

} // namespace
} // namespace rr::platform
