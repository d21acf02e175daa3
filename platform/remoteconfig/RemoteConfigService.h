#pragma once

#include "platform/remoteconfig/RemoteConfigValue.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace rr::platform {

// What the dependency check reports; only Available lets the service fetch.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
std::string_view DependencyStatusName(DependencyStatus status);

// A failure of the service itself (the check or a fetch).
class RemoteConfigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Headless stand-in of the remote-configuration service. The check and the fetch run on the
// service's own thread and call back there, as the real service does; everything else may be
// called from any thread. Tests play the server: values they set are what a fetch brings; with
// nothing set a fetch brings nothing new, so the defaults hold.
class RemoteConfigService {
public:
    using StatusCallback = std::function<void(DependencyStatus status, std::exception_ptr error)>;
    using DoneCallback = std::function<void(std::exception_ptr error)>;
    // Seconds on any steady scale; decides whether a fetch is answered from the cache.
    using Clock = std::function<double()>;

    RemoteConfigService();
    explicit RemoteConfigService(Clock clock);
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // The process's service. It is never destroyed, like the platform's own, so work still in
    // flight at exit never meets a torn-down main-thread queue.
    static const std::shared_ptr<RemoteConfigService>& Default();

    void CheckAndFixDependenciesAsync(StatusCallback onDone);
    void SetDefaults(const RemoteDefaults& defaults);
    // A fetch within `cacheExpirationSeconds` of the last successful one is answered from the cache.
    void FetchAsync(double cacheExpirationSeconds, DoneCallback onDone);
    // Makes the last fetched values the active ones; false when there was nothing new to activate.
    bool Activate();
    // Keys of the defaults and of the active values, sorted.
    std::vector<std::string> Keys() const;
    // The active value, else the default, else an empty static value.
    RemoteConfigValue GetValue(std::string_view key) const;

    // Scripting.
    // Forgets everything set, fetched and counted, as a fresh install; lets a held fetch go.
    void Reset();
    void SetServerValue(std::string key, std::string text);
    void ClearServerValues();
    void SetDependencyStatus(DependencyStatus status);
    // Every later check throws with the message; an empty message lets checks pass again.
    void FailDependencyCheck(std::string message);
    // The next `count` fetches throw with the message.
    void FailFetches(int count, std::string message);
    // While held, a fetch waits before answering (a slow network).
    void HoldFetches(bool hold);
    // Blocks until a fetch waits at the hold.
    void WaitForHeldFetch();
    // Blocks until the service's thread has nothing left to do; never call it while a fetch is held.
    void WaitIdle();

    // Records.
    int DependencyChecks() const;
    int FetchRequests() const;
    // Fetches that reached the server (not answered from the cache).
    int ServerFetches() const;
    double LastCacheExpiration() const;
    RemoteDefaults Defaults() const;

private:
    void Enqueue(std::function<void()> job);
    void Run();
    void RunFetch(double cacheExpirationSeconds, const DoneCallback& onDone);

    Clock clock_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::condition_variable held_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread worker_;

    RemoteDefaults defaults_;
    std::map<std::string, std::string, std::less<>> server_;
    std::map<std::string, std::string, std::less<>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    bool fetchedPending_ = false;
    bool fetchedOnce_ = false;
    double lastFetchTime_ = 0.0;

    DependencyStatus status_ = DependencyStatus::Available;
    std::string checkFailure_;
    int fetchFailures_ = 0;
    std::string fetchFailure_;
    bool hold_ = false;
    int waitingAtHold_ = 0;

    int dependencyChecks_ = 0;
    int fetchRequests_ = 0;
    int serverFetches_ = 0;
    double lastCacheExpiration_ = 0.0;
};

} // namespace rr::platform
