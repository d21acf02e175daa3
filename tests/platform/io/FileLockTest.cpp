/*
 * Checks that one lock file has one holder at a time and that a failure comes back as an empty
 * result with a readable reason.
 */
#include "platform/io/FileLock.h"

#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace rr::platform {
namespace {

TEST(FileLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    test::TempFolder folder;
    // The data folder does not exist yet, so acquiring also has to create it.
    const auto path = folder / "data" / "rescue-run.lock";
    std::string error;
    auto first = FileLock::TryAcquire(path, error);
    ASSERT_TRUE(first) << error;

    // The same process opening the file again counts as another holder.
    auto second = FileLock::TryAcquire(path, error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("another running instance"), std::string::npos) << error;

    // Letting go of the holder is what frees the lock; no separate unlock call is needed.
    first.reset();
    error.clear();
    EXPECT_TRUE(FileLock::TryAcquire(path, error)) << error;
}

TEST(FileLockTest, AFolderThatCannotBeWrittenIsAnError) {
    test::TempFolder folder;
    // A file cannot contain another file, so the lock's path is impossible here.
    std::ofstream(folder / "file") << "x";
    std::string error;
    EXPECT_FALSE(FileLock::TryAcquire(folder / "file" / "rescue-run.lock", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

} // namespace
} // namespace rr::platform
