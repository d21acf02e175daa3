// The store's writer thread: saves handed over from the main thread, their outcomes, and stores made
// on a file another store is writing. Also run under ThreadSanitizer.
#include "platform/io/PreferencesStore.h"

#include "platform/rx/MainThreadDispatcher.h"
#include "platform/rx/Scheduler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace rr::platform {
namespace {

using namespace std::chrono_literals;

// A rename that holds the writer thread inside its first call until the test lets it go.
class HeldRename {
public:
    // The returned function keeps a pointer to this object, so a HeldRename must outlive the
    // stores that use it. The tests declare it before the store, which is then destroyed first.
    PreferencesStore::RenameFunction Function() {
        return [this](const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
            {
                std::unique_lock lock(mutex_);
                ++calls_;
                entered_.notify_all();
                // The gate stays open once released, so later renames are counted but pass
                // straight through.
                released_.wait(lock, [this] { return open_; });
            }
            // Runs after the lock is dropped, so the other methods are not held up by the file
            // work.
            return DurableWriter::DefaultRename(from, to, error);
        };
    }
    void WaitEntered() {
        std::unique_lock lock(mutex_);
        // Waits on the count, not on the signal alone, so it returns at once if the writer got
        // there first.
        entered_.wait(lock, [this] { return calls_ > 0; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        released_.notify_all();
    }
    int Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    std::mutex mutex_;
    std::condition_variable entered_;
    std::condition_variable released_;
    int calls_ = 0;
    bool open_ = false;
};

class PreferencesStoreWriterTest : public ::testing::Test {
protected:
    // The scheduler is shared by the whole process; resetting it keeps one test's state out of the
    // next.
    void TearDown() override { rx::Scheduler::Reset(); }

    test::TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
    test::LogCapture log;
};

TEST_F(PreferencesStoreWriterTest, SavesHandedOverWhileOneIsWrittenCoalesceToTheLatest) {
    HeldRename held;
    PreferencesStore store(file);
    store.SetRenameFunction(held.Function());
    std::vector<std::pair<int, bool>> outcomes;
    for (int value = 0; value < 3; ++value) {
        store.SetInt("level", value);
        ASSERT_TRUE(store.SaveInBackground([&, value](bool ok) { outcomes.emplace_back(value, ok); }));
        // Without this wait the writer might not have started on 0 yet, and all three saves could
        // merge into one. Held here, 0 is being written while 1 is queued and then replaced by 2:
        // two renames, but three outcomes.
        if (value == 0) held.WaitEntered(); // the first write is in flight
    }
    held.Release();
    // Flush also delivers the waiting outcomes before it returns, so the vector can be checked
    // right after it.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(held.Calls(), 2) << "the middle save is carried by the last one";
    EXPECT_EQ(outcomes, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, true}}));
    EXPECT_EQ(PreferencesStore(file).GetInt("level"), 2);
}

TEST_F(PreferencesStoreWriterTest, AFailedWriteIsReportedOnTheMainThreadAndTheNextSaveRetries) {
    PreferencesStore store(file);
    // Atomic because the rename runs on the writer thread.
    std::atomic<int> renames{0};
    store.SetRenameFunction([&](const std::filesystem::path& from, const std::filesystem::path& to,
                                std::string& error) {
        if (renames++ == 0) {
            error = "disk full";
            return false;
        }
        return DurableWriter::DefaultRename(from, to, error);
    });
    store.SetInt("coins", 5);
    std::optional<bool> outcome;
    std::thread::id reportedOn;
    ASSERT_TRUE(store.SaveInBackground([&](bool ok) {
        outcome = ok;
        reportedOn = std::this_thread::get_id();
    }));
    // No flush: the outcome arrives through the dispatcher in a later update.
    for (int i = 0; i < 5000 && !outcome; ++i) {
        rx::MainThreadDispatcher::RunPending();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(reportedOn, std::this_thread::get_id());
    EXPECT_FALSE(store.lastSaveOk());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "disk full"));
    EXPECT_FALSE(std::filesystem::exists(file));

    // No value has changed since the failure, yet this save must still write.
    ASSERT_TRUE(store.SaveInBackground());
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.lastSaveOk());
    EXPECT_EQ(PreferencesStore(file).GetInt("coins"), 5);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename(), "prefs.json") << "the failed write left its temporary file";
}

TEST_F(PreferencesStoreWriterTest, AStoreMadeWhileAnotherWritesTheFileWaitsAndLeavesItsTemporary) {
    // Making a store removes temporary files left by a killed run; a live writer's must survive.
    HeldRename held;
    PreferencesStore writing(file);
    writing.SetRenameFunction(held.Function());
    writing.SetString("PLAYER_DATA", "new");
    std::optional<bool> outcome;
    ASSERT_TRUE(writing.SaveInBackground([&](bool ok) { outcome = ok; }));
    held.WaitEntered();
    // The release has to come from another thread: the constructor below blocks this one until the
    // write is done, so a Release placed after it would not be reached.
    std::thread release([&] {
        std::this_thread::sleep_for(50ms);
        held.Release();
    });
    PreferencesStore reading(file);
    release.join();
    EXPECT_EQ(reading.GetString("PLAYER_DATA"), "new") << "it read the file after the write";
    EXPECT_TRUE(writing.Flush());
    EXPECT_EQ(outcome, true);
}

TEST_F(PreferencesStoreWriterTest, DestroyingOrReloadingAStoreWritesWhatItWasHandedFirst) {
    {
        PreferencesStore store(file);
        store.SetInt("level", 3);
        // The scope ends with the save possibly still pending; the destructor must finish it
        // before the next store reads the file.
        ASSERT_TRUE(store.SaveInBackground());
    }
    EXPECT_EQ(PreferencesStore(file).GetInt("level"), 3);

    PreferencesStore store(file);
    store.SetInt("level", 4);
    ASSERT_TRUE(store.SaveInBackground());
    store.SetInt("level", 5); // not saved: the reload drops it and reads the saved 4
    // Load must first complete the pending write of 4. Reading straight away could return the 3
    // from the earlier store.
    store.Load();
    EXPECT_EQ(store.GetInt("level"), 4);
}

} // namespace
} // namespace rr::platform
