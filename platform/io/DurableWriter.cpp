/*
 * Saves texts in the background through a one-place slot: Write fills it, the thread in Run
 * empties it, writes and renames a temporary file, and queues a result that Deliver hands to the
 * callbacks on the main thread. Tickets tie each result to the hand-overs it settles. The slot and
 * the results are guarded by the mutex in Shared, while a separate process-wide map of busy files
 * lets WaitUntilIdle block on a path. Where both mutexes are needed, the one in Shared is taken
 * first.
 */
#include "platform/io/DurableWriter.h"

#include "platform/core/ExceptionGuard.h"
#include "platform/core/Log.h"
#include "platform/io/DurableFile.h"
#include "platform/rx/MainThreadDispatcher.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace rr::platform {

namespace {

// Files with unwritten texts, counted per writer; never destroyed, since stores may still be
// destroyed by static destructors at exit.
struct BusyFiles {
    std::mutex mutex;
    std::condition_variable idle;
    // Keyed by normalised path. An entry is erased when its count reaches zero, so a key's
    // presence alone means busy.
    std::map<std::string, int> busy;
};

BusyFiles& Busy() {
    static BusyFiles* files = new BusyFiles;
    return *files;
}

// Makes different spellings of a path share one key: in /g, both "a.json" and "s/../a.json" give
// "/g/a.json". Symbolic links are not resolved. If the absolute path cannot be found, the path is
// normalised as given.
std::string BusyKey(const std::filesystem::path& file) {
    std::error_code code;
    const auto absolute = std::filesystem::absolute(file, code);
    return (code ? file : absolute).lexically_normal().string();
}

void MarkBusy(const std::string& key) {
    auto& files = Busy();
    std::lock_guard lock(files.mutex);
    ++files.busy[key];
}

void MarkIdle(const std::string& key) {
    auto& files = Busy();
    {
        std::lock_guard lock(files.mutex);
        const auto it = files.busy.find(key);
        if (it != files.busy.end() && --it->second == 0) files.busy.erase(it);
    }
    // Waiters for different files share this condition, so all are woken and each checks its own
    // key.
    files.idle.notify_all();
}

std::filesystem::path TemporaryPath(const std::filesystem::path& file) {
    // Unique per process and write, so two writers never share (and truncate) one temporary file.
    static std::atomic<std::uint64_t> counter{0};
    std::filesystem::path temporary = file;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temporary;
}

// The whole atomic write; false with the line to log in `error`.
bool WriteAtomically(const std::filesystem::path& file, const std::string& text,
                     const DurableWriter::RenameFunction& rename, std::string& error) {
    std::error_code code;
    // A failure here is not reported on its own; opening the temporary file then fails and gives
    // the reason.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), code);
    const std::filesystem::path temporary = TemporaryPath(file);
    std::string reason;
    if (!DurableFile::WriteDurably(temporary, text, reason)) {
        error = "Preferences: cannot write " + temporary.string() + ": " + reason;
        std::filesystem::remove(temporary, code);
        return false;
    }
    // Until this succeeds the target keeps its old content, so on failure only the temporary file
    // has to go.
    if (!rename(temporary, file, reason)) {
        error = "Preferences: cannot replace " + file.string() + ": " + reason;
        std::filesystem::remove(temporary, code);
        return false;
    }
    DurableFile::SyncFolder(file.parent_path());
    return true;
}

} // namespace

// Lives in a shared_ptr so that actions posted to the dispatcher can hold a weak reference and
// find out whether the writer still exists.
struct DurableWriter::Shared {
    struct Finished {
        std::uint64_t ticket = 0;
        bool ok = false;
        std::string error;
    };

    std::filesystem::path file;
    std::string busyKey;
    DurableWriter* owner = nullptr; // main thread only

    std::mutex mutex;
    std::condition_variable wake;    // the thread waits for a text or the stop
    std::condition_variable written; // Flush waits for the thread
    std::string latest;
    std::uint64_t latestTicket = 0;
    bool hasLatest = false;
    // True only while a text taken from the slot is being written. `busy` lasts longer: it says
    // this writer is counted in the busy map, and spans back-to-back writes.
    bool writing = false;
    bool busy = false;
    bool stop = false;
    RenameFunction rename = DefaultRename;
    std::vector<Finished> finished;
    std::thread thread;

    // Loop of the writer's thread. The mutex is held except during the disk work and the post, so
    // Write never waits for the disk.
    void Run(const std::weak_ptr<Shared>& self) {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stop || hasLatest; });
            // Reached with an empty slot only when stopping; a text still waiting at the stop is
            // written first.
            if (!hasLatest) return;
            const std::string text = std::move(latest);
            latest = {};
            hasLatest = false;
            writing = true;
            Finished result{latestTicket, false, {}};
            // Copied under the lock, so SetRenameFunction can swap the function during a write and
            // affects the next one.
            const RenameFunction renameNow = rename;
            lock.unlock();
            result.ok = WriteAtomically(file, text, renameNow, result.error);
            lock.lock();
            writing = false;
            finished.push_back(std::move(result));
            // A text that arrived during the write keeps the file marked busy. The check and the
            // mark happen under the same mutex as in Write, so a hand-over cannot slip in between
            // and lose its mark.
            if (!hasLatest) {
                busy = false;
                MarkIdle(busyKey);
            }
            written.notify_all();
            lock.unlock();
            rx::MainThreadDispatcher::Post([self] {
                // The action may run after the writer is gone; then either the weak pointer is
                // empty or owner is null, and nothing happens.
                if (const auto shared = self.lock(); shared && shared->owner) shared->owner->Deliver();
            });
            lock.lock();
        }
    }
};

DurableWriter::DurableWriter(std::filesystem::path file) : shared_(std::make_shared<Shared>()) {
    shared_->file = std::move(file);
    shared_->busyKey = BusyKey(shared_->file);
    shared_->owner = this;
}

DurableWriter::~DurableWriter() {
    // The thread uses Shared by reference, so it is joined before shared_ can be released. Without
    // any hand-over there is no thread to stop.
    if (shared_->thread.joinable()) {
        {
            std::lock_guard lock(shared_->mutex);
            shared_->stop = true;
        }
        shared_->wake.notify_one();
        shared_->thread.join();
    }
    Deliver();
    shared_->owner = nullptr;
}

void DurableWriter::Write(std::string text, Done done) {
    auto& shared = *shared_;
    if (!shared.thread.joinable())
        shared.thread = std::thread([&shared, self = std::weak_ptr<Shared>(shared_)] { shared.Run(self); });
    const std::uint64_t ticket = nextTicket_++;
    // Tickets only rise, so waiting_ stays sorted by ticket, which the search in Deliver relies
    // on.
    if (done) waiting_.emplace_back(ticket, std::move(done));
    {
        std::lock_guard lock(shared.mutex);
        if (!shared.busy) {
            shared.busy = true;
            MarkBusy(shared.busyKey);
        }
        shared.latest = std::move(text);
        shared.latestTicket = ticket;
        shared.hasLatest = true;
    }
    shared.wake.notify_one();
}

bool DurableWriter::Flush() {
    {
        std::unique_lock lock(shared_->mutex);
        // The thread empties the slot and sets `writing` under one lock, so this cannot see both
        // clear while a text is in between.
        shared_->written.wait(lock, [this] { return !shared_->hasLatest && !shared_->writing; });
    }
    Deliver();
    return lastWriteOk_;
}

void DurableWriter::Deliver() {
    std::vector<Shared::Finished> finished;
    {
        std::lock_guard lock(shared_->mutex);
        // Taking the results out lets callbacks run without the mutex, so they can call Write.
        // When Flush has already delivered, the posted call finds an empty list.
        finished.swap(shared_->finished);
    }
    for (const auto& result : finished) {
        if (!result.ok) Log::Error(result.error);
        lastWriteOk_ = result.ok;
        // A text replaced before its write is on the disk through the later one.
        const auto end = std::find_if(waiting_.begin(), waiting_.end(),
                                      [&](const auto& entry) { return entry.first > result.ticket; });
        // With tickets 1, 2 and 3 where 3 replaced 2, result 1 settles entry 1 and result 3
        // settles entries 2 and 3. The entries leave waiting_ before any callback runs, since a
        // callback that calls Write adds to that vector.
        std::vector<std::pair<std::uint64_t, Done>> ready(std::make_move_iterator(waiting_.begin()),
                                                          std::make_move_iterator(end));
        waiting_.erase(waiting_.begin(), end);
        for (auto& [ticket, done] : ready)
            Guarded("preferences save", [&] { done(result.ok); });
    }
}

void DurableWriter::SetRenameFunction(RenameFunction rename) {
    std::lock_guard lock(shared_->mutex);
    // An empty function restores the default, so the thread always has one to call.
    shared_->rename = rename ? std::move(rename) : RenameFunction(DefaultRename);
}

bool DurableWriter::DefaultRename(const std::filesystem::path& from, const std::filesystem::path& to,
                                  std::string& error) {
    std::error_code code;
    std::filesystem::rename(from, to, code);
    if (code) error = code.message();
    return !code;
}

// The returned lock holds the mutex of the whole busy map, so it also holds back marks for other
// files. Keep it briefly, and do not call Write on the thread that holds it: marking the file busy
// would wait for that same mutex.
std::unique_lock<std::mutex> DurableWriter::WaitUntilIdle(const std::filesystem::path& file) {
    auto& files = Busy();
    const std::string key = BusyKey(file);
    std::unique_lock lock(files.mutex);
    files.idle.wait(lock, [&] { return files.busy.find(key) == files.busy.end(); });
    return lock;
}

} // namespace rr::platform
