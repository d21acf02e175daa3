/*
 * Keeps request bodies in memory and in a file until the server accepts them. ScheduleAsync adds a
 * body, saves, posts it and removes it on success; ExecuteAsync goes through what is still queued
 * in the same way. Both run as jobs on the client's worker and hold the queue's mutex for the
 * whole job, taking the client's own lock inside it, so code holding the client's lock must not
 * call into a queue. Each change to the list is followed by a rewrite of the complete file.
 */
#include "services/purchases/RequestScheduler.h"

#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/DurableFile.h"
#include "platform/io/JsonUtil.h"
#include "services/purchases/Client.h"

#include <algorithm>
#include <fmt/format.h>
#include <system_error>

namespace rr::services {
namespace {

// The queue's bodies, or none when the text is not a queue file.
std::optional<std::vector<std::string>> ParseQueue(const std::string& text) {
    const auto json = platform::JsonUtil::Parse(text);
    if (!json || !json->is_object()) return std::nullopt;
    const auto it = json->find("contents");
    if (it == json->end() || !it->is_array()) return std::nullopt;
    std::vector<std::string> contents;
    for (const auto& entry : *it) {
        // One entry that is not text rejects the whole file, so a partly readable queue is never
        // loaded.
        if (!entry.is_string()) return std::nullopt;
        contents.push_back(entry.get<std::string>());
    }
    return contents;
}

} // namespace

std::shared_ptr<RequestScheduler> RequestScheduler::Create(const std::string& saveFileName) {
    // std::make_shared cannot reach the private constructor. The object must be owned by a shared
    // pointer because the jobs call shared_from_this.
    return std::shared_ptr<RequestScheduler>(new RequestScheduler(saveFileName));
}

RequestScheduler::RequestScheduler(const std::string& saveFileName)
    : _savePath(platform::DataFolder::File(saveFileName)) {
    Load();
}

void RequestScheduler::Load() {
    std::lock_guard lock(_semaphore);
    _data = {};
    std::error_code code;
    if (std::filesystem::exists(_savePath, code)) {
        std::string text, error;
        std::optional<std::vector<std::string>> contents;
        if (platform::DurableFile::ReadWhole(_savePath, text, error)) contents = ParseQueue(text);
        if (contents) {
            _data.contents = std::move(*contents);
        } else {
            // Kept for a look by hand; the queue starts empty.
            std::string moveError;
            const auto aside = platform::DurableFile::MoveAside(_savePath, moveError);
            Client::LogError("the request queue " + _savePath.string() + " is unreadable; " +
                             (aside.empty() ? "it could not be moved aside (" + moveError + ")"
                                            : "moved to " + aside.string()) +
                             ", starting empty");
        }
    }
    // Also runs after a normal load, so a missing file is created here.
    SaveLocked();
}

void RequestScheduler::Save() {
    std::lock_guard lock(_semaphore);
    SaveLocked();
}

// A failed write is logged and does not throw; the queue in memory stays as it is and the next
// save tries again with the full list.
void RequestScheduler::SaveLocked() {
    platform::OrderedJson json = platform::OrderedJson::object();
    json["contents"] = _data.contents;
    std::string error;
    if (!platform::DurableFile::WriteAtomically(_savePath, platform::JsonUtil::Dump(json), error))
        Client::LogError("cannot write the request queue " + _savePath.string() + ": " + error);
}

// Bodies are matched by their text. With equal bodies queued twice, one success removes the
// earlier entry and leaves the other for its own post.
bool RequestScheduler::RemoveFirst(const std::string& body) {
    const auto it = std::find(_data.contents.begin(), _data.contents.end(), body);
    if (it == _data.contents.end()) return false;
    _data.contents.erase(it);
    return true;
}

std::vector<std::string> RequestScheduler::Contents() const {
    std::lock_guard lock(_semaphore);
    return _data.contents;
}

std::future<PostResult> RequestScheduler::ScheduleAsync(std::string content) {
    auto promise = std::make_shared<std::promise<PostResult>>();
    auto future = promise->get_future();
    // The captured pointer keeps the scheduler alive until the job has run, even if the client has
    // dropped its queue meanwhile.
    Client::Worker().Post([self = shared_from_this(), content = std::move(content), promise] {
        // Held during the post too, so Contents, Save or Load on another thread wait until the
        // exchange is over.
        std::lock_guard lock(self->_semaphore);
        try {
            self->_data.contents.push_back(content);
            // Saved before posting, so a body whose request is cut short by the process ending is
            // still in the file at the next start.
            self->SaveLocked();
            auto result = Client::Post(content);
            // An answer with an error status leaves the body queued, yet the future still receives
            // that answer as a normal result.
            if (result.response.IsSuccessStatus() && self->RemoveFirst(content)) self->SaveLocked();
            promise->set_value(std::move(result));
        } catch (const std::exception& e) {
            platform::Log::Exception(e, "Server: ScheduleAsync");
            promise->set_exception(std::current_exception());
        }
    });
    return future;
}

void RequestScheduler::Execute() {
    (void)ExecuteAsync();
}

std::future<void> RequestScheduler::ExecuteAsync() {
    auto promise = std::make_shared<std::promise<void>>();
    auto future = promise->get_future();
    Client::Worker().Post([self = shared_from_this(), promise] {
        std::lock_guard lock(self->_semaphore);
        // The loop needs a copy because RemoveFirst erases from the live list, which would
        // invalidate the iterators.
        const auto copy = self->_data.contents;
        const auto n = copy.size();
        if (n == 0) {
            promise->set_value();
            return;
        }
        Client::Log("Schedule execution started...");
        try {
            for (const auto& body : copy) {
                const auto result = Client::Post(body);
                // Saved after each removal, so an interrupted pass does not repeat bodies already
                // removed. With three distinct bodies queued, an error status for the second lets
                // the third go out and ends with "1/3 remaining"; an exception at the second stops
                // there with "2/3 remaining".
                if (result.response.IsSuccessStatus() && self->RemoveFirst(body)) self->SaveLocked();
            }
            Client::Log(fmt::format("Schedule execution completed: {0}/{1} remaining",
                                    self->_data.contents.size(), n));
            promise->set_value();
        } catch (const std::exception& e) {
            Client::LogError(fmt::format("Schedule execution failed: {0}/{1} remaining",
                                         self->_data.contents.size(), n));
            platform::Log::Exception(e, "Server: ExecuteAsync");
            promise->set_exception(std::current_exception());
        }
    });
    return future;
}

} // namespace rr::services
