#pragma once

#include "platform/analytics/SdkCallSink.h"
#include "platform/core/WorkerThread.h"
#include "platform/remoteconfig/RemoteConfigService.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

// The outcome of a dependency check: a status, or the error the check itself failed with.
struct DependencyCheckResult {
    std::optional<DependencyStatus> status;
    std::string error;
};

struct FirebaseParameter {
    std::string name;
    std::string value;
};

// What the game calls of Firebase Analytics.
class IFirebaseSdk {
public:
    static constexpr const char* kEventLogin = "login";

    virtual ~IFirebaseSdk() = default;
    // Answers on a worker thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckResult&)> done) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
};

// Checks answer on the stand-in's own thread with the scripted outcome; held checks wait for
// ReleaseChecks.
class FirebaseSdk final : public IFirebaseSdk, SdkStandIn {
public:
    using SdkStandIn::SdkStandIn;
    void CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckResult&)> done) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;

    // Scripting; any thread.
    void SetCheckResult(DependencyCheckResult result);
    void HoldChecks(bool hold);
    // Answers the held checks, in order.
    void ReleaseChecks();
    // Blocks until the answered checks have run their callbacks.
    void WaitIdle() { worker_.WaitIdle(); }

private:
    void Answer(std::function<void(const DependencyCheckResult&)> done);

    std::mutex mutex_;
    DependencyCheckResult result_{DependencyStatus::Available, {}};
    bool hold_ = false;
    std::vector<std::function<void(const DependencyCheckResult&)>> held_;
    WorkerThread worker_{"Firebase"};
};

} // namespace rr::platform
