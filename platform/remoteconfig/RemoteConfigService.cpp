/*
 * Imitates a remote configuration service with one worker thread and three sets of values. A fetch
 * copies the scripted server values to the fetched set, Activate copies that to the active set,
 * and GetValue reads the active set before the defaults. Checks and fetches are queued as jobs,
 * run one at a time in order, and report through callbacks on the worker. One mutex guards the
 * state, and it is released before a callback runs so that the callback may use the service.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

#include "platform/core/Log.h"

#include <chrono>
#include <utility>

namespace rr::platform {
namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// RemoteVariantText would write a boolean as "True", so that kind is handled first; a default of
// true is read back as "true".
std::string DefaultText(const RemoteVariant& value) {
    // The service stores text; booleans in the form its own readers take.
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return RemoteVariantText(value);
}

} // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "UnavailableOther";
}

RemoteConfigService::RemoteConfigService() : RemoteConfigService(SteadySeconds) {}

// An empty clock falls back to the steady one, since calling an empty std::function throws.
// RunFetch calls the clock with the mutex held, so a clock must not call back into the service.
RemoteConfigService::RemoteConfigService(Clock clock)
    : clock_(clock ? std::move(clock) : Clock(SteadySeconds)) {}

// Queued jobs are dropped without their callbacks. The join comes after the lock is released
// because the worker needs the mutex to see stopping_ and leave. Must not run on the worker
// itself, as a thread cannot join itself.
RemoteConfigService::~RemoteConfigService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    held_.notify_all();
    if (worker_.joinable()) worker_.join();
}

const std::shared_ptr<RemoteConfigService>& RemoteConfigService::Default() {
    static const auto* const instance =
        new std::shared_ptr<RemoteConfigService>(std::make_shared<RemoteConfigService>());
    return *instance;
}

void RemoteConfigService::Enqueue(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    jobs_.push_back(std::move(job));
    // The thread starts with the first job; doing so under the lock keeps two callers from
    // starting two.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

void RemoteConfigService::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before the lock is released; otherwise WaitIdle could see an empty queue while the
        // last job is still running.
        running_ = true;
        lock.unlock();
        // An exception leaving the thread function would end the process, so a throwing callback
        // is logged and the next job goes on.
        try {
            job();
        } catch (const std::exception& e) {
            Log::Exception(e, "remote config callback");
        } catch (...) {
            Log::Exception("unknown error", "remote config callback");
        }
        lock.lock();
        running_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

void RemoteConfigService::CheckAndFixDependenciesAsync(StatusCallback onDone) {
    // The outcome is copied under the lock and delivered after it. A scripted failure travels as
    // the error beside the status, which it does not change.
    Enqueue([this, onDone = std::move(onDone)] {
        DependencyStatus status;
        std::exception_ptr error;
        {
            std::lock_guard lock(mutex_);
            ++dependencyChecks_;
            status = status_;
            if (!checkFailure_.empty()) error = std::make_exception_ptr(RemoteConfigException(checkFailure_));
        }
        if (onDone) onDone(status, error);
    });
}

void RemoteConfigService::SetDefaults(const RemoteDefaults& defaults) {
    std::lock_guard lock(mutex_);
    defaults_ = defaults;
}

void RemoteConfigService::FetchAsync(double cacheExpirationSeconds, DoneCallback onDone) {
    Enqueue([this, cacheExpirationSeconds, onDone = std::move(onDone)] {
        RunFetch(cacheExpirationSeconds, onDone);
    });
}

void RemoteConfigService::RunFetch(double cacheExpirationSeconds, const DoneCallback& onDone) {
    std::exception_ptr error;
    {
        std::unique_lock lock(mutex_);
        ++fetchRequests_;
        lastCacheExpiration_ = cacheExpirationSeconds;
        // Counted and announced under the lock, which the wait below gives up only when it really
        // blocks. WaitForHeldFetch therefore does not see a fetch that passes straight through.
        ++waitingAtHold_;
        held_.notify_all();
        held_.wait(lock, [this] { return !hold_ || stopping_; });
        --waitingAtHold_;
        // Shutdown ends a held fetch without calling onDone.
        if (stopping_) return;
        const double now = clock_();
        // With the last success at 100 and an expiration of 60, a fetch at 130 is answered from
        // the cache and one at 160 goes to the server. The first fetch has no cache to use.
        if (fetchedOnce_ && now - lastFetchTime_ < cacheExpirationSeconds) {
            // Answered from the cache: what was fetched last stays.
        } else if (fetchFailures_ > 0) {
            // Only fetches that get past the cache use up a scripted failure. The last fetch time
            // stays as it was, so a failure does not make the cache look fresh.
            --fetchFailures_;
            ++serverFetches_;
            error = std::make_exception_ptr(RemoteConfigException(fetchFailure_));
        } else {
            ++serverFetches_;
            fetched_ = server_;
            // Set by each successful server fetch without comparing values; readers see the old
            // ones until Activate.
            fetchedPending_ = true;
            fetchedOnce_ = true;
            lastFetchTime_ = now;
        }
    }
    if (onDone) onDone(error);
}

bool RemoteConfigService::Activate() {
    std::lock_guard lock(mutex_);
    if (!fetchedPending_) return false;
    // Replaces the whole set, so a key missing from the last fetch falls back to its default.
    active_ = fetched_;
    fetchedPending_ = false;
    return true;
}

std::vector<std::string> RemoteConfigService::Keys() const {
    std::lock_guard lock(mutex_);
    // The map sorts the keys and merges those present in both sets.
    std::map<std::string, bool, std::less<>> keys;
    for (const auto& [key, value] : defaults_)
        keys.emplace(key, true);
    for (const auto& [key, value] : active_)
        keys.emplace(key, true);
    std::vector<std::string> result;
    result.reserve(keys.size());
    for (const auto& [key, unused] : keys)
        result.push_back(key);
    return result;
}

RemoteConfigValue RemoteConfigService::GetValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (const auto found = active_.find(key); found != active_.end()) {
        return RemoteConfigValue(found->second, RemoteValueSource::Remote);
    }
    if (const auto* value = defaults_.Find(key))
        return RemoteConfigValue(DefaultText(*value), RemoteValueSource::Default);
    return RemoteConfigValue();
}

// Queued jobs and the clock are kept. waitingAtHold_ is left alone because a held fetch lowers it
// itself once released; that fetch then continues against the cleared state.
void RemoteConfigService::Reset() {
    {
        std::lock_guard lock(mutex_);
        defaults_.Clear();
        server_.clear();
        fetched_.clear();
        active_.clear();
        fetchedPending_ = false;
        fetchedOnce_ = false;
        lastFetchTime_ = 0.0;
        status_ = DependencyStatus::Available;
        checkFailure_.clear();
        fetchFailures_ = 0;
        fetchFailure_.clear();
        hold_ = false;
        dependencyChecks_ = 0;
        fetchRequests_ = 0;
        serverFetches_ = 0;
        lastCacheExpiration_ = 0.0;
    }
    held_.notify_all();
}

void RemoteConfigService::SetServerValue(std::string key, std::string text) {
    std::lock_guard lock(mutex_);
    server_[std::move(key)] = std::move(text);
}

void RemoteConfigService::ClearServerValues() {
    std::lock_guard lock(mutex_);
    server_.clear();
}

void RemoteConfigService::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

void RemoteConfigService::FailDependencyCheck(std::string message) {
    std::lock_guard lock(mutex_);
    checkFailure_ = std::move(message);
}

void RemoteConfigService::FailFetches(int count, std::string message) {
    std::lock_guard lock(mutex_);
    fetchFailures_ = count;
    fetchFailure_ = std::move(message);
}

void RemoteConfigService::HoldFetches(bool hold) {
    {
        std::lock_guard lock(mutex_);
        hold_ = hold;
    }
    held_.notify_all();
}

// Shares held_ with the fetch that waits for release, which is why every signal on it is
// notify_all. Shutdown also ends the wait.
void RemoteConfigService::WaitForHeldFetch() {
    std::unique_lock lock(mutex_);
    held_.wait(lock, [this] { return waitingAtHold_ > 0 || stopping_; });
}

// Calling this from a callback would wait forever, since running_ stays true until that callback
// returns.
void RemoteConfigService::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

int RemoteConfigService::DependencyChecks() const {
    std::lock_guard lock(mutex_);
    return dependencyChecks_;
}
int RemoteConfigService::FetchRequests() const {
    std::lock_guard lock(mutex_);
    return fetchRequests_;
}
int RemoteConfigService::ServerFetches() const {
    std::lock_guard lock(mutex_);
    return serverFetches_;
}
double RemoteConfigService::LastCacheExpiration() const {
    std::lock_guard lock(mutex_);
    return lastCacheExpiration_;
}
// Returns a copy, so the caller can walk it without the lock.
RemoteDefaults RemoteConfigService::Defaults() const {
    std::lock_guard lock(mutex_);
    return defaults_;
}

} // namespace rr::platform
