/*
 * Runs a key-value store against one JSON file in a temporary folder. Tests typically put text on
 * disk or save through a store, then make another store on the same path to stand for a restart,
 * and judge it by its values, the files in the folder and the captured log. Making a store loads
 * the file, so damage has to be on disk before that point or be met by a later Load. A damaged
 * file is moved aside under a new name and readable members are kept; where the original cannot be
 * read or moved, saving is blocked so that it is not replaced.
 */
#include "platform/io/PreferencesStore.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/io/DataFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace rr::platform {
namespace {

// Returns the raw bytes. A missing file gives an empty string just as an empty file does, so tests
// that care about the difference ask the filesystem.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is on file before
// a store opens it. Existing content is replaced.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Matches on the start of the name only, as the rest differs for each copy. Directory order is
// unspecified, so callers must not rely on the order of the result.
std::vector<std::filesystem::path> CorruptCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0)
            found.push_back(entry.path());
    return found;
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    // Initialised from folder, so it has to be declared after it.
    std::filesystem::path file = folder / "prefs.json";
    test::LogCapture log;
};

TEST_F(PreferencesStoreTest, ValuesSurviveARestartWithTheirKinds) {
    {
        // The inner scope ends this store before the second one opens the file.
        PreferencesStore store(file);
        EXPECT_EQ(store.size(), 0u) << "a missing file is an empty store";
        store.SetString("LEVELS_HISTORY", R"({"completeLevelsCounter":{"Value":3,"HasValue":true}})");
        store.SetInt("count", 5);
        store.SetFloat("volume", 5.0f);
        store.SetFloat("ratio", 0.1f);
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save());
    }
    // Keys are written in byte order, not in the order they were set: capitals come before lower
    // case, then count, empty, ratio, volume. The JSON held in the string value is escaped as
    // plain text.
    EXPECT_EQ(ReadFile(file),
              R"({"LEVELS_HISTORY":"{\"completeLevelsCounter\":{\"Value\":3,\"HasValue\":true}}",)"
              R"("count":5,"empty":"","ratio":0.1,"volume":5.0})");
    PreferencesStore again(file);
    EXPECT_EQ(again.GetString("LEVELS_HISTORY"), R"({"completeLevelsCounter":{"Value":3,"HasValue":true}})");
    EXPECT_EQ(again.GetInt("count"), 5);
    EXPECT_EQ(again.GetFloat("volume"), 5.0f);
    EXPECT_EQ(again.GetFloat("ratio"), 0.1f);
    EXPECT_TRUE(again.HasKey("empty"));
    // The kind is carried by the number's spelling: 5.0 loads as a float and 5 as an int. Without
    // the ".0" the volume would come back as an int.
    EXPECT_EQ(again.GetInt("volume", -1), -1) << "a whole float stays a float";
    EXPECT_EQ(again.GetFloat("count", -1.0f), -1.0f) << "an int stays an int";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PreferencesStoreTest, TypedReadsDeletesAndRejectedValues) {
    PreferencesStore store(file);
    store.SetString("k", "text");
    // A key that holds another kind acts like an absent key: the caller's fallback is returned and
    // nothing is converted.
    EXPECT_EQ(store.GetInt("k", 7), 7);
    EXPECT_EQ(store.GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("absent", "fallback"), "fallback");
    store.SetInt("k", 3); // a key changes kind when set again
    EXPECT_EQ(store.GetInt("k"), 3);
    EXPECT_EQ(store.GetString("k", "none"), "none");

    store.SetFloat("f", 2.0f);
    // A value JSON cannot express is refused with one error. The earlier 2.0 stays under "f", and
    // "g" is not created.
    store.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("g", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("f"), 2.0f);
    EXPECT_FALSE(store.HasKey("g"));
    // Two errors in all, so the mismatched reads above logged none.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);

    store.DeleteKey("k");
    // Deleting an absent key is allowed and changes nothing.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("k"));
    store.DeleteAll();
    EXPECT_EQ(store.size(), 0u);
    ASSERT_TRUE(store.Save());
    // Saving an empty store writes an empty object; it does not remove the file.
    EXPECT_EQ(ReadFile(file), "{}");
}

TEST_F(PreferencesStoreTest, FailedRenameLeavesTheOldFileIntact) {
    PreferencesStore store(file);
    store.SetInt("level", 1);
    ASSERT_TRUE(store.Save());
    const std::string before = ReadFile(file);

    store.SetInt("level", 2);
    store.SetString("new", "value");
    // Stands in for the last step of a save. Returning false marks the failure, and the text put
    // in error has to reach the log.
    store.SetRenameFunction(
        [](const std::filesystem::path&, const std::filesystem::path&, std::string& error) {
            error = "simulated crash";
            return false;
        });
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "simulated crash"));
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp"));
    EXPECT_EQ(store.GetInt("level"), 2) << "memory keeps the unsaved change";

    // A new store sees only the disk, so it gets the last completed save: level 1 and no "new".
    PreferencesStore restarted(file);
    EXPECT_EQ(restarted.GetInt("level"), 1);
    EXPECT_FALSE(restarted.HasKey("new"));
}

TEST_F(PreferencesStoreTest, LeftoverTemporaryFilesFromAKilledRunAreIgnoredAndRemoved) {
    WriteFile(file, R"({"level":4})");
    WriteFile(folder / "prefs.json.tmp", R"({"level":)");
    // This leftover is complete, valid JSON, which shows that even an intact temporary file is not
    // taken as the newer state: level must be 4, not 9.
    WriteFile(folder / "prefs.json.tmp-4242-7", R"({"level":9})");
    // Cleaning up must match this store's own file name, as other files may share the folder.
    WriteFile(folder / "other.json.tmp", "not ours");
    PreferencesStore store(file);
    EXPECT_EQ(store.GetInt("level"), 4);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp-4242-7"));
    EXPECT_TRUE(std::filesystem::exists(folder / "other.json.tmp"));
    ASSERT_TRUE(store.Save());
}

TEST_F(PreferencesStoreTest, EachSaveWritesItsOwnTemporaryFile) {
    // Two writers on one shared temporary name truncate each other's file before the rename.
    std::vector<std::string> temporaries;
    // Notes the temporary name and then really renames, so each save completes as usual.
    const auto record = [&](const std::filesystem::path& from, const std::filesystem::path& to,
                            std::string&) {
        temporaries.push_back(from.filename().string());
        std::filesystem::rename(from, to);
        return true;
    };
    PreferencesStore first(file);
    PreferencesStore second(file);
    first.SetRenameFunction(record);
    second.SetRenameFunction(record);
    ASSERT_TRUE(first.Save());
    ASSERT_TRUE(second.Save());
    // The first store saves again to show that names differ between saves of one store as well as
    // between two stores.
    ASSERT_TRUE(first.Save());
    ASSERT_EQ(temporaries.size(), 3u);
    // The process id in the name keeps two running processes apart; the part after it separates
    // saves within one process.
    for (const auto& name : temporaries)
        EXPECT_EQ(name.rfind("prefs.json.tmp-" + std::to_string(::getpid()) + "-", 0), 0u) << name;
    EXPECT_EQ(std::set<std::string>(temporaries.begin(), temporaries.end()).size(), 3u);
}

TEST_F(PreferencesStoreTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // The last two are valid JSON whose root is not an object, and they count as damaged too. So
    // does an empty file, whereas a missing one is simply an empty store.
    const char* contents[] = {"not json at all", R"({"level":)", "", "[1,2,3]", "\"just a string\""};
    for (const char* text : contents) {
        // Removes the copy made in the previous round, so that exactly one is expected in this
        // one.
        for (const auto& old : CorruptCopies(folder.path()))
            std::filesystem::remove(old);
        log.Clear();
        WriteFile(file, text);

        PreferencesStore store(file);
        EXPECT_EQ(store.size(), 0u) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json")) << text;
        EXPECT_FALSE(std::filesystem::exists(file)) << text;
        const auto copies = CorruptCopies(folder.path());
        ASSERT_EQ(copies.size(), 1u) << text;
        EXPECT_EQ(ReadFile(copies[0]), text);

        // Once the damaged file is out of the way, saving works again and creates a new file under
        // the old name.
        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Save()) << text;
        EXPECT_EQ(ReadFile(copies[0]), text) << "saving never touches the copy";
    }
}

TEST_F(PreferencesStoreTest, ABrokenFileKeepsEveryValueThatStillReads) {
    struct Case {
        const char* name;
        std::string text;
        std::map<std::string, std::string> kept;
    };
    // A member is kept only if its value reads and a comma or the closing brace follows it. With
    // `"B":"2" x` B is therefore lost and reading resumes at C; with the missing comma it is A
    // that is lost. In the unclosed deep case C still lies inside D's brackets, so only A
    // survives, while 300 closed brackets let the reader find the end of D and go on to C.
    const Case cases[] = {
        {"a stray token between members", R"({"A":"1","B":"2" x,"C":"3"})", {{"A", "1"}, {"C", "3"}}},
        {"a bad escape in one value", R"({"A":"1","B":"bad \q","C":"3"})", {{"A", "1"}, {"C", "3"}}},
        {"cut off in the middle", R"({"A":"1","B":"{\"x\":)", {{"A", "1"}}},
        {"a missing comma", R"({"A":"1" "B":"2"})", {{"B", "2"}}},
        {"a value nested too deep",
         "{\"A\":\"1\",\"D\":" + std::string(100000, '[') + "],\"C\":\"3\"}",
         {{"A", "1"}}},
        {"nested too deep, closed",
         "{\"A\":\"1\",\"D\":" + std::string(300, '[') + std::string(300, ']') + ",\"C\":\"3\"}",
         {{"A", "1"}, {"C", "3"}}},
        {"not an object", R"(["A","1"])", {}},
        {"garbage", "\x01\x02", {}},
    };
    for (const auto& c : cases) {
        for (const auto& old : CorruptCopies(folder.path()))
            std::filesystem::remove(old);
        log.Clear();
        WriteFile(file, c.text);

        PreferencesStore store(file);
        std::map<std::string, std::string> kept;
        for (const char* key : {"A", "B", "C", "D"})
            if (store.HasKey(key)) kept[key] = store.GetString(key);
        EXPECT_EQ(kept, c.kept) << c.name;
        // Catches keys kept beyond the four asked for above.
        EXPECT_EQ(store.size(), c.kept.size()) << c.name;
        const auto copies = CorruptCopies(folder.path());
        ASSERT_EQ(copies.size(), 1u) << c.name << ": the whole file is kept aside";
        EXPECT_EQ(ReadFile(copies[0]), c.text) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json")) << c.name;
        // The complete original is in the copy, so a later save of the partial values loses
        // nothing.
        EXPECT_FALSE(store.savingBlocked()) << c.name;
    }
}

TEST_F(PreferencesStoreTest, AFileThatCannotBeReadIsLeftAloneAndNeverSavedOver) {
    // Without permission to read it, the file may be perfectly good: it is neither moved nor replaced.
    WriteFile(file, R"({"PLAYER_DATA":"{}"})");
    // The child process may switch to another user, who must still be able to enter and change the
    // folder. Only the file's own permissions are meant to stand in the way.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // The block runs in a child process, so the change of user does not affect later tests. Its
    // findings travel back as the exit code: 0 when all conditions hold, 1 when one does not, 3
    // when the user could not be changed. _Exit skips destructors, which leaves the fixture's
    // cleanup to the parent.
    EXPECT_EXIT(
        {
            // Root reads any file: the check runs as an unprivileged user.
            if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(3);
            PreferencesStore store(file);
            store.SetString("PLAYER_DATA", "overwritten");
            const bool saved = store.Save();
            const bool ok = store.savingBlocked() && !saved && !store.lastSaveOk() && store.size() == 1 &&
                            CorruptCopies(folder.path()).empty() &&
                            log.Contains(LogLevel::Error, "Permission denied") &&
                            log.Contains(LogLevel::Error, "left as it is");
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The parent needs read access again to verify the content.
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(ReadFile(file), R"({"PLAYER_DATA":"{}"})");
}

// Something other than a file at the path is treated like an unreadable file: saving is blocked
// and nothing is moved.
TEST_F(PreferencesStoreTest, AFolderInPlaceOfTheFileIsLeftAlone) {
    std::filesystem::create_directory(file);
    PreferencesStore store(file);
    EXPECT_TRUE(store.savingBlocked());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a regular file"));
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(PreferencesStoreTest, AManyKeyStoreSavesAndLoadsWhole) {
    constexpr int kKeys = 100000;
    {
        PreferencesStore store(file);
        for (int i = 0; i < kKeys; ++i)
            store.SetInt("key" + std::to_string(i), i);
        ASSERT_TRUE(store.Save());
    }
    PreferencesStore again(file);
    // The exact size shows that no key was dropped or merged on the way through the file.
    EXPECT_EQ(again.size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(again.GetInt("key99999"), 99999);
}

TEST_F(PreferencesStoreTest, SecondCorruptionInTheSameSecondKeepsBothCopies) {
    WriteFile(file, "first bad");
    { PreferencesStore store(file); }
    // The first copy still exists here. A rename onto the same name would replace it, so the
    // second copy needs a name of its own.
    WriteFile(file, "second bad");
    { PreferencesStore store(file); }
    const auto copies = CorruptCopies(folder.path());
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> texts{ReadFile(copies[0]), ReadFile(copies[1])};
    // Sorted because the folder lists its entries in no fixed order.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first bad", "second bad"}));
}

TEST_F(PreferencesStoreTest, CorruptFileThatCannotBeMovedAsideIsNeverOverwritten) {
    // Made while no file exists, because construction already loads. This leaves room to install
    // the failing rename before the damage is met by the explicit Load below.
    PreferencesStore store(file);
    store.SetRenameFunction(
        [](const std::filesystem::path&, const std::filesystem::path&, std::string& error) {
            error = "read-only folder";
            return false;
        });
    WriteFile(file, "garbage");
    store.Load();
    // The damaged file is still in place and is the only copy, so the store must refuse to save
    // over it.
    EXPECT_TRUE(store.savingBlocked());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "read-only folder"));
    store.SetInt("x", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not saved"));
    EXPECT_EQ(ReadFile(file), "garbage");
}

TEST_F(PreferencesStoreTest, ManySkippedMembersOfOneKindAreOneWarningWithACount) {
    std::string text = "{";
    for (int i = 0; i < 1000; ++i)
        text += "\"flag" + std::to_string(i) + "\":true,";
    text += "\"ok\":1}";
    WriteFile(file, text);
    PreferencesStore store(file);
    EXPECT_EQ(store.GetInt("ok"), 1);
    // Skipped members are grouped by kind: 1000 booleans give one line with a count, not 1000
    // lines.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "(1000 times)"));
}

TEST_F(PreferencesStoreTest, MembersOfOtherKindsAreSkippedNotFatal) {
    WriteFile(file, R"({"ok":1,"flag":true,"nested":{"a":1},"nothing":null,"huge":99999999999,"name":"n"})");
    PreferencesStore store(file);
    EXPECT_EQ(store.GetInt("ok"), 1);
    EXPECT_EQ(store.GetString("name"), "n");
    EXPECT_EQ(store.size(), 2u);
    // One warning each for the boolean, the object, the null and the number that does not fit an
    // int; the four differ in kind, so they are not merged.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
    // The text is valid JSON, so skipping members does not make the file a damaged one.
    EXPECT_TRUE(CorruptCopies(folder.path()).empty());
}

TEST_F(PreferencesStoreTest, DefaultStoreLivesInTheDataFolderAndIsSavedOnQuit) {
    // Set before the default store is dropped, so that the one made by the next Default() call
    // uses this folder.
    DataFolder::SetPath(folder / "data");
    PreferencesStore::ResetDefault();
    Engine::Reset(); // the quit listener must outlive a world reset
    PreferencesStore::Default().SetString("PLAYER_DATA", "{}");
    EXPECT_EQ(PreferencesStore::Default().file(), folder / "data" / "prefs.json");
    // Setting a value changes memory only; the file appears with the quit below.
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "prefs.json"));
    Engine::Reset();
    Application::NotifyQuit();
    EXPECT_EQ(ReadFile(folder / "data" / "prefs.json"), R"({"PLAYER_DATA":"{}"})");
    PreferencesStore::ResetDefault();
    Application::NotifyQuit(); // no store: nothing to save, nothing breaks
}

} // namespace
} // namespace rr::platform
