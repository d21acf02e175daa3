/*
 * Drives remote config work in tests: a loop runs background and main-thread work to a standstill,
 * a remote value keeps a record of what it was given, and a small builder makes defaults from a
 * list.
 */
#pragma once

#include "game/remote/RemoteModel.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/rx/MainThreadDispatcher.h"

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace rr::test {

// Lets the service's thread and the main-thread queue run each other's work until both are idle.
inline void Settle(platform::RemoteConfigService& service) {
    // A main-thread callback can hand the service new work, so after running the queue the service
    // has to be waited for again. The loop ends when the queue is empty right after the service
    // went idle.
    while (true) {
        service.WaitIdle();
        if (platform::rx::MainThreadDispatcher::PendingCount() == 0) return;
        platform::rx::MainThreadDispatcher::RunPending();
    }
}

// A remote value that records what it is handed and on which thread.
class RecordingRemoteValue final : public game::IRemoteValue {
public:
    explicit RecordingRemoteValue(platform::RemoteDefaults defaults = {}) : defaults_(std::move(defaults)) {}

    const platform::RemoteDefaults& GetDefault() override { return defaults_; }
    void ApplyValue(std::string_view key, const platform::RemoteConfigValue& value) override {
        applied.emplace_back(std::string(key), value.StringValue());
        threads.push_back(std::this_thread::get_id());
    }

    std::string Last(std::string_view key) const {
        // Searches from the newest entry, since a reload can apply the same key more than once.
        for (auto it = applied.rbegin(); it != applied.rend(); ++it) {
            if (it->first == key) return it->second;
        }
        return "<none>";
    }

    std::vector<std::pair<std::string, std::string>> applied;
    std::vector<std::thread::id> threads;

private:
    platform::RemoteDefaults defaults_;
};

inline platform::RemoteDefaults Defaults(std::initializer_list<platform::RemoteDefaults::Entry> entries) {
    platform::RemoteDefaults defaults;
    for (const auto& [key, value] : entries)
        defaults.Set(key, value);
    return defaults;
}

} // namespace rr::test
