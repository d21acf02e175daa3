#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace rr::platform {

// Writes whole texts to one file atomically and durably on a thread of its own: a temporary file
// next to it (named "<file>.tmp-<pid>-<n>", unique to the process and the write) is written,
// fsynced and renamed over the file, then the folder is fsynced. The main thread only hands texts
// over; a text handed over while another waits replaces it, so the writer always writes the latest.
//
// Results reach the main thread through the main-thread dispatcher (or at once in `Flush`): a failed
// write's reason is logged there, and each hand-over's `done` runs with the outcome of the write that
// carried it or a later text. The thread starts with the first hand-over; destroying the writer
// writes what was handed over, joins the thread and delivers the results.
//
// Every writer in the process marks its file busy from a hand-over until the disk holds the latest
// text; `WaitUntilIdle` lets a reader of the same file wait for that. Main thread only, except
// `WaitUntilIdle`.
class DurableWriter {
public:
    using RenameFunction = std::function<bool(const std::filesystem::path& from,
                                              const std::filesystem::path& to, std::string& error)>;
    using Done = std::function<void(bool ok)>;

    explicit DurableWriter(std::filesystem::path file);
    ~DurableWriter();
    DurableWriter(const DurableWriter&) = delete;
    DurableWriter& operator=(const DurableWriter&) = delete;

    // Hands `text` over to be written; `done` (optional) runs on the main thread with the outcome.
    void Write(std::string text, Done done = {});
    // Waits until the disk holds the latest text handed over (or its write failed) and delivers
    // every result. False when the last write failed.
    bool Flush();
    // Runs the results that are in (main thread). Also called from the dispatcher.
    void Deliver();
    // Whether the last write whose result was delivered succeeded (true before any).
    bool lastWriteOk() const { return lastWriteOk_; }

    void SetRenameFunction(RenameFunction rename);
    static bool DefaultRename(const std::filesystem::path& from, const std::filesystem::path& to,
                              std::string& error);

    // Waits until no writer of this process has unwritten texts for `file`, and keeps writers from
    // starting one until the returned lock goes: a store made on a file reads what was handed over
    // and does not remove a temporary file still being written.
    static std::unique_lock<std::mutex> WaitUntilIdle(const std::filesystem::path& file);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    // Main thread only: hand-overs waiting for their result, by ticket.
    std::vector<std::pair<std::uint64_t, Done>> waiting_;
    std::uint64_t nextTicket_ = 1;
    bool lastWriteOk_ = true;
};

} // namespace rr::platform
