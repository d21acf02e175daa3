#include "services/remote/FirebaseRemoteConfigurationLoader.h"

#include "framework/logging/GameLog.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/MainThreadDispatcher.h"
#include "platform/rx/Scheduler.h"

#include <atomic>
#include <fmt/format.h>
#include <utility>

namespace rr::services {
namespace {

using platform::DependencyStatus;
using platform::RemoteConfigException;
using platform::RemoteConfigService;
using platform::rx::MainThreadDispatcher;
using platform::rx::ObserverPtr;
using platform::rx::Unit;

// The service's own failures are logged and end the reload quietly; anything else goes on to the
// subscriber as an error.
bool LogIfServiceError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const RemoteConfigException& e) {
        framework::GameLog::LogError(e);
        return true;
    } catch (...) {
        return false;
    }
}

// The state of one reload. The main thread owns `observer` and the model calls; the service's thread
// only reads `abandoned` and counts attempts.
class Reload final : public std::enable_shared_from_this<Reload> {
public:
    Reload(std::shared_ptr<RemoteConfigService> service, std::shared_ptr<game::IRemoteValue> model,
           double cacheExpiration, ObserverPtr<Unit> observer)
        : service_(std::move(service)), model_(std::move(model)), cacheExpiration_(cacheExpiration),
          observer_(std::move(observer)) {}
    // Dropped with the main-thread queue (a world reset) while the service still held it: the model
    // goes back to the main thread, where it is always touched.
    ~Reload() {
        if (model_ && !platform::rx::Scheduler::IsMainThread()) {
            MainThreadDispatcher::Post([model = std::move(model_)] {});
        }
    }
    Reload(const Reload&) = delete;
    Reload& operator=(const Reload&) = delete;

    void Start() {
        // Worker posts can only arm the dispatcher's frame hooks from here, the main thread.
        platform::rx::Scheduler::EnsureEngineHooks();
        service_->CheckAndFixDependenciesAsync(
            [self = shared_from_this()](DependencyStatus status, std::exception_ptr error) {
                MainThreadDispatcher::Post([self, status, error] { self->OnStatus(status, error); });
            });
    }

    // Abandoned by a newer reload: no further steps, and nobody is told how it ended. A fetch
    // already under way still ends in the final application.
    void Abandon() {
        abandoned_ = true;
        observer_.reset();
        if (!fetching_) model_.reset();
    }

private:
    void OnStatus(DependencyStatus status, const std::exception_ptr& error) {
        if (abandoned_) return;
        if (error) {
            if (LogIfServiceError(error)) return End(nullptr, false);
            return End(error, false);
        }
        framework::GameLog::LogRuntime(
            fmt::format("FIREBASE REMOTE CONFIG STATUS {}", platform::DependencyStatusName(status)));
        try {
            service_->SetDefaults(model_->GetDefault());
            FirebaseRemoteConfigurationLoader::UpdateRemoteModel(*service_, *model_);
            if (status != DependencyStatus::Available) {
                FirebaseRemoteConfigurationLoader::UpdateRemoteModel(*service_, *model_);
                return End(nullptr, true);
            }
        } catch (...) {
            return End(std::current_exception(), false);
        }
        fetching_ = true;
        Fetch();
    }

    void Fetch() {
        ++attempts_;
        service_->FetchAsync(cacheExpiration_, [self = shared_from_this()](std::exception_ptr error) {
            self->OnFetched(std::move(error));
        });
    }

    // On the service's thread.
    void OnFetched(std::exception_ptr error) {
        if (error && attempts_ < FirebaseRemoteConfigurationLoader::FetchAttempts && !abandoned_)
            return Fetch();
        if (!error && !abandoned_) {
            try {
                service_->Activate();
            } catch (...) {
                error = std::current_exception();
            }
        }
        MainThreadDispatcher::Post([self = shared_from_this(), error] { self->OnFetchEnded(error); });
    }

    void OnFetchEnded(const std::exception_ptr& error) {
        const bool quiet = !error || LogIfServiceError(error);
        // The last step in every case, abandoned or not.
        try {
            FirebaseRemoteConfigurationLoader::UpdateRemoteModel(*service_, *model_);
        } catch (...) {
            return End(std::current_exception(), false);
        }
        End(quiet ? nullptr : error, !error);
    }

    void End(const std::exception_ptr& error, bool emit) {
        auto observer = std::move(observer_);
        model_.reset();
        if (!observer || abandoned_) return;
        if (error) return observer->OnError(error);
        if (emit) observer->OnNext(Unit{});
        observer->OnCompleted();
    }

    std::shared_ptr<RemoteConfigService> service_;
    std::shared_ptr<game::IRemoteValue> model_;
    double cacheExpiration_;
    ObserverPtr<Unit> observer_;
    std::atomic<bool> abandoned_{false};
    bool fetching_ = false; // main thread
    int attempts_ = 0;      // the service's thread, after the first
};

class ReloadStream final : public platform::rx::IObservable<Unit> {
public:
    ReloadStream(std::shared_ptr<RemoteConfigService> service, std::shared_ptr<game::IRemoteValue> model,
                 double cacheExpiration)
        : service_(std::move(service)), model_(std::move(model)), cacheExpiration_(cacheExpiration) {}

protected:
    platform::rx::DisposablePtr SubscribeCore(ObserverPtr<Unit> observer) const override {
        if (!model_) {
            framework::GameLog::LogError("FirebaseRemoteConfigurationLoader: no model to reload");
            observer->OnCompleted();
            return platform::rx::Disposable::Empty();
        }
        auto reload = std::make_shared<Reload>(service_, model_, cacheExpiration_, std::move(observer));
        reload->Start();
        return platform::rx::Disposable::Create([weak = std::weak_ptr<Reload>(reload)] {
            if (auto running = weak.lock()) running->Abandon();
        });
    }

private:
    std::shared_ptr<RemoteConfigService> service_;
    std::shared_ptr<game::IRemoteValue> model_;
    double cacheExpiration_;
};

} // namespace

FirebaseRemoteConfigurationLoader::FirebaseRemoteConfigurationLoader()
    : FirebaseRemoteConfigurationLoader(DefaultCacheExpirationSeconds) {}

FirebaseRemoteConfigurationLoader::FirebaseRemoteConfigurationLoader(
    double cacheExpirationSeconds, std::shared_ptr<RemoteConfigService> service)
    : cacheExpiration(cacheExpirationSeconds),
      service(service ? std::move(service) : RemoteConfigService::Default()) {}

platform::rx::Stream<Unit>
FirebaseRemoteConfigurationLoader::UpdateRemoteAsync(std::shared_ptr<game::IRemoteValue> model) {
    return platform::rx::Stream<Unit>(
        std::make_shared<ReloadStream>(service, std::move(model), cacheExpiration));
}

void FirebaseRemoteConfigurationLoader::UpdateRemoteModel(RemoteConfigService& service,
                                                          game::IRemoteValue& model) {
    try {
        for (const auto& key : service.Keys())
            model.ApplyValue(key, service.GetValue(key));
    } catch (const std::exception& e) {
        framework::GameLog::LogError(e);
        throw;
    }
}

} // namespace rr::services
