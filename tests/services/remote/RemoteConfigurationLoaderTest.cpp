/*
 * Drives the remote config loader, and the provider in front of it, against a scripted service,
 * and checks what a recording model is handed. A reload checks dependencies, applies the defaults,
 * fetches with retries and then applies the held values once more. The tests tell these stages
 * apart by counting applied entries, which is the number of keys times the number of passes. Work
 * hops between the service's thread and the main-thread queue, so a reload's results are read
 * after Settle has run both dry.
 */
#include "services/remote/FirebaseRemoteConfigurationLoader.h"
#include "services/remote/RemoteModelProvider.h"
#include "tests/services/remote/RemoteTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

namespace rr::test {
namespace {

using platform::DependencyStatus;
using platform::LogLevel;
using platform::RemoteConfigService;
using services::FirebaseRemoteConfigurationLoader;
using services::RemoteModelProvider;

class RemoteConfigurationLoaderTest : public EngineFixture {
protected:
    struct Outcome {
        int values = 0;
        bool completed = false;
        bool failed = false;
    };

    // Subscribes to one reload of `model` and settles it.
    Outcome Reload(std::shared_ptr<game::IRemoteValue> model) {
        Outcome outcome;
        // Held until after Settle so the reload is observed to its end. The callbacks write into
        // the local outcome by reference, so they must have finished by the return.
        auto subscription =
            loader->UpdateRemoteAsync(std::move(model))
                .Subscribe([&] { ++outcome.values; }, [&](std::exception_ptr) { outcome.failed = true; },
                           [&] { outcome.completed = true; });
        Settle(*service);
        return outcome;
    }

    // Declared before the loader, whose initializer reads it; members are built in this order.
    std::shared_ptr<RemoteConfigService> service = std::make_shared<RemoteConfigService>();
    std::shared_ptr<FirebaseRemoteConfigurationLoader> loader =
        std::make_shared<FirebaseRemoteConfigurationLoader>(
            FirebaseRemoteConfigurationLoader::DefaultCacheExpirationSeconds, service);
    // Two keys, so each pass adds two entries to the record, and a reload with no extra server
    // keys adds four.
    std::shared_ptr<RecordingRemoteValue> model = std::make_shared<RecordingRemoteValue>(
        Defaults({{"delay", platform::RemoteVariant(60.0f)}, {"flag", platform::RemoteVariant(false)}}));
};

TEST_F(RemoteConfigurationLoaderTest, AvailableServiceFetchesActivatesAndAppliesOnTheMainThread) {
    service->SetServerValue("delay", "45");
    service->SetServerValue("extra", "x");
    const auto outcome = Reload(model);

    EXPECT_EQ(outcome.values, 1);
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(log.Contains("FIREBASE REMOTE CONFIG STATUS Available"));
    EXPECT_EQ(service->FetchRequests(), 1);
    EXPECT_DOUBLE_EQ(service->LastCacheExpiration(), 20.0);
    EXPECT_EQ(std::get<float>(*service->Defaults().Find("delay")), 60.0f);
    EXPECT_EQ(model->Last("delay"), "45");
    EXPECT_EQ(model->Last("flag"), "false");
    // A key the server has but the defaults lack is handed over as well.
    EXPECT_EQ(model->Last("extra"), "x");
    for (const auto& thread : model->threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(RemoteConfigurationLoaderTest, NothingScriptedLeavesTheDefaults) {
    const auto outcome = Reload(model);
    EXPECT_EQ(outcome.values, 1);
    EXPECT_EQ(model->Last("delay"), "60");
    EXPECT_EQ(model->Last("extra"), "<none>");
}

TEST_F(RemoteConfigurationLoaderTest, UnavailableDependenciesApplyWhatTheServiceHoldsWithoutFetching) {
    service->SetServerValue("delay", "45");
    service->SetDependencyStatus(DependencyStatus::UnavailableMissing);
    const auto outcome = Reload(model);

    EXPECT_EQ(outcome.values, 1);
    EXPECT_TRUE(log.Contains("FIREBASE REMOTE CONFIG STATUS UnavailableMissing"));
    EXPECT_EQ(service->FetchRequests(), 0);
    EXPECT_EQ(model->Last("delay"), "60");
    // Defaults step, then once more.
    EXPECT_EQ(model->applied.size(), 4u);
}

TEST_F(RemoteConfigurationLoaderTest, FailingCheckIsLoggedAndAppliesNothing) {
    service->FailDependencyCheck("play services missing");
    const auto outcome = Reload(model);

    EXPECT_EQ(outcome.values, 0);
    // A failed check ends the stream normally, with no value and no error, so a subscriber can
    // tell it from a good reload by the missing value.
    EXPECT_TRUE(outcome.completed);
    EXPECT_FALSE(outcome.failed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "play services missing"));
    EXPECT_TRUE(model->applied.empty());
}

TEST_F(RemoteConfigurationLoaderTest, FetchIsTriedFiveTimesInAll) {
    struct Case {
        int failures;
        int emitted;
        const char* delay;
    };
    // Four failures leave the fifth try to succeed: min(4 + 1, 5) = 5 requests, and 45 arrives.
    // With five or nine failures the requests stop at 5, no value is emitted and the default 60
    // stands.
    for (const Case c : {Case{4, 1, "45"}, Case{5, 0, "60"}, Case{9, 0, "60"}}) {
        // A new service, loader and model per case, hiding the fixture's own, so that request
        // counts and applied entries start from zero.
        auto service = std::make_shared<RemoteConfigService>();
        FirebaseRemoteConfigurationLoader loader(20.0, service);
        auto model =
            std::make_shared<RecordingRemoteValue>(Defaults({{"delay", platform::RemoteVariant(60.0f)}}));
        service->SetServerValue("delay", "45");
        service->FailFetches(c.failures, "network down");
        log.Clear();
        int values = 0;
        bool completed = false;
        auto subscription = loader.UpdateRemoteAsync(model).Subscribe(
            [&] { ++values; }, [](std::exception_ptr) {}, [&] { completed = true; });
        Settle(*service);

        EXPECT_EQ(service->FetchRequests(), std::min(c.failures + 1, 5)) << c.failures;
        EXPECT_EQ(values, c.emitted) << c.failures;
        EXPECT_TRUE(completed) << c.failures;
        EXPECT_EQ(log.Contains(LogLevel::Error, "network down"), c.emitted == 0) << c.failures;
        // The final application runs after a failed fetch as well.
        EXPECT_EQ(model->applied.size(), 2u) << c.failures;
        EXPECT_EQ(model->Last("delay"), c.delay) << c.failures;
    }
}

TEST_F(RemoteConfigurationLoaderTest, FetchWithinTheCacheExpirationKeepsTheCachedValues) {
    // The service reads its time through this variable, so assigning it moves the clock. The first
    // fetch lands at 100. At 110 its values are 10 seconds old, under the 20 allowed, and 45 is
    // kept. At 121 they are 21 seconds old, so the server is asked again and 30 comes through.
    double now = 100.0;
    auto service = std::make_shared<RemoteConfigService>([&] { return now; });
    FirebaseRemoteConfigurationLoader loader(20.0, service);
    service->SetServerValue("delay", "45");
    auto first = loader.UpdateRemoteAsync(model).Subscribe([] {});
    Settle(*service);
    service->SetServerValue("delay", "30");
    now = 110.0;
    auto second = loader.UpdateRemoteAsync(model).Subscribe([] {});
    Settle(*service);
    EXPECT_EQ(model->Last("delay"), "45");
    now = 121.0;
    auto third = loader.UpdateRemoteAsync(model).Subscribe([] {});
    Settle(*service);
    EXPECT_EQ(model->Last("delay"), "30");
    EXPECT_EQ(service->ServerFetches(), 2);
}

TEST_F(RemoteConfigurationLoaderTest, ThrowingModelIsLoggedAndReachesTheSubscriberAsAnError) {
    class Throwing final : public game::IRemoteValue {
    public:
        const platform::RemoteDefaults& GetDefault() override { return defaults; }
        void ApplyValue(std::string_view, const platform::RemoteConfigValue&) override {
            throw std::runtime_error("setter broke");
        }
        // One entry is needed so that an application pass has a value to hand over, and with it
        // something to throw on.
        platform::RemoteDefaults defaults = Defaults({{"a", platform::RemoteVariant(true)}});
    };
    const auto outcome = Reload(std::make_shared<Throwing>());
    // Unlike a failed dependency check, a throw from the model reaches the error callback.
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.values, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "setter broke"));
}

class RemoteModelProviderTest : public RemoteConfigurationLoaderTest {
protected:
    std::shared_ptr<RemoteModelProvider> provider = std::make_shared<RemoteModelProvider>(loader);
};

TEST_F(RemoteModelProviderTest, MergesDefaultsLaterRegistrationWinningAndFansValuesOut) {
    auto first = std::make_shared<RecordingRemoteValue>(Defaults(
        {{"shared", platform::RemoteVariant(std::int64_t{1})}, {"a", platform::RemoteVariant(true)}}));
    auto second = std::make_shared<RecordingRemoteValue>(
        Defaults({{"shared", platform::RemoteVariant(std::int64_t{2})}}));
    auto firstHandle = provider->Register(first);
    auto secondHandle = provider->Register(second);

    const auto& merged = provider->GetDefault();
    // The two registrations share a key, so the merge holds two entries and not three, with the
    // later 2 in place of 1.
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(std::get<std::int64_t>(*merged.Find("shared")), 2);

    service->SetServerValue("shared", "7");
    provider->ReloadCommand().Execute();
    Settle(*service);
    EXPECT_EQ(first->Last("shared"), "7");
    EXPECT_EQ(second->Last("shared"), "7");

    // Disposing the handle takes the model out in both directions: it gets no more values, and its
    // 2 no longer covers the first model's 1.
    secondHandle->Dispose();
    const auto before = second->applied.size();
    provider->ReloadCommand().Execute();
    Settle(*service);
    EXPECT_EQ(second->applied.size(), before);
    EXPECT_EQ(std::get<std::int64_t>(*provider->GetDefault().Find("shared")), 1);
}

TEST_F(RemoteModelProviderTest, NewerReloadAbandonsOneWaitingForItsFetch) {
    auto handle = provider->Register(model);
    service->SetServerValue("delay", "45");
    service->HoldFetches(true);
    provider->ReloadCommand().Execute();
    // The first reload gets as far as its fetch.
    service->WaitIdle();
    // Runs what follows the dependency check on the main thread: the defaults are applied and the
    // fetch is requested. The steps are taken by hand because the reload has to stop at the held
    // fetch.
    platform::rx::MainThreadDispatcher::RunPending();
    service->WaitForHeldFetch();
    // Drops the first reload's two default entries, so the count below covers what comes after.
    model->applied.clear();

    provider->ReloadCommand().Execute();
    service->HoldFetches(false);
    Settle(*service);

    // Abandoned: its final application (2) ran. The second: defaults (2) and final (2).
    EXPECT_EQ(model->applied.size(), 6u);
    EXPECT_EQ(model->Last("delay"), "45");
    EXPECT_EQ(service->DependencyChecks(), 2);
    EXPECT_EQ(service->FetchRequests(), 2);
}

TEST_F(RemoteModelProviderTest, ReloadRequestedWhileCheckingDropsTheFirstBeforeItAppliesAnything) {
    auto handle = provider->Register(model);
    provider->ReloadCommand().Execute();
    provider->ReloadCommand().Execute();
    Settle(*service);
    // Both checks run, but the first reload is dropped before its defaults step: one fetch, and 2
    // + 2 entries from the second reload alone.
    EXPECT_EQ(service->DependencyChecks(), 2);
    EXPECT_EQ(service->FetchRequests(), 1);
    EXPECT_EQ(model->applied.size(), 4u);
}

} // namespace
} // namespace rr::test
