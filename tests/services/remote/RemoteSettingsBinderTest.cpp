/*
 * Runs the settings chain from scripted server values through provider and controller to the ads,
 * level map and upgrade configurations, and checks what the binder writes there. Building the
 * controller may start a reload, binding pushes the model's current values at once and then
 * follows changes, and the end of the lifetime stops the pushes. The interstitial switch depends
 * on two inputs, the remote start level and the completed-levels counter.
 */
#include "services/remote/RemoteSettingsBinder.h"

#include "framework/lifetime/LifeTimeDefinition.h"
#include "game/ads/AdsConfiguration.h"
#include "game/levels/LevelsMapConfiguration.h"
#include "game/profile/UserLevelsModel.h"
#include "game/progress/ProgressController.h"
#include "game/upgrades/AdsUpgradeConfiguration.h"
#include "services/remote/FirebaseRemoteConfigurationLoader.h"
#include "services/remote/RemoteModelProvider.h"
#include "services/remote/RemoteSettingsController.h"
#include "tests/game/progress/LevelsFixture.h"
#include "tests/services/remote/RemoteTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <limits>

namespace rr::test {
namespace {

using platform::RemoteConfigService;
using services::RemoteSettingsBinder;
using services::RemoteSettingsController;

// The composition root's chain over a scripted service: loader, provider, controller and binder.
class RemoteSettingsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        record->UnlockEpisode(1);
        progress = std::make_shared<game::ProgressController>(levelsMap, record);
        // Starting values that differ from what the model's defaults lead to (off, 30, 0, 0
        // against on, 60, 7, 7), so a push by the binder can be told from no push.
        ads->isInterstitialEnabled.SetValue(false);
        ads->interstitialDelay.SetValue(30.0f);
        upgrades->startLevel = 0;
        upgrades->upgradePeriod = 0;
    }
    void TearDown() override {
        // The binding ends before the controller it listens to is disposed, and both go before the
        // engine is reset. The controller is null in a test that does not call Build.
        lifeTime.Terminate();
        if (controller) controller->Dispose();
        EngineFixture::TearDown();
    }

    // With remote enabled, the controller's constructor starts a reload by itself; a test that
    // passes false gets one by asking for it.
    void Build(bool enableRemote = true) {
        controller = std::make_shared<RemoteSettingsController>(model, provider, enableRemote);
    }
    void Bind() {
        // The binder is a temporary that is gone after this statement; the pushes go on because
        // they hang on the lifetime passed in.
        RemoteSettingsBinder(controller, ads, levelsMap, upgrades, progress).Bind(lifeTime.LifeTime());
    }
    void Reload() {
        controller->ReloadCommand().Execute();
        Settle(*service);
    }

    // Comes first because the provider's loader below is built from it.
    std::shared_ptr<RemoteConfigService> service = std::make_shared<RemoteConfigService>();
    std::shared_ptr<services::RemoteModelProvider> provider = std::make_shared<services::RemoteModelProvider>(
        std::make_shared<services::FirebaseRemoteConfigurationLoader>(20.0, service));
    std::shared_ptr<game::RemoteSettingsModel> model = std::make_shared<game::RemoteSettingsModel>();
    std::shared_ptr<RemoteSettingsController> controller;

    std::shared_ptr<game::LevelsMapConfiguration> levelsMap =
        game::test::MakeLevelsMap({{1, {1, 2, 3, 4, 5}}});
    std::shared_ptr<game::UserLevelsModel> record = std::make_shared<game::UserLevelsModel>();
    std::shared_ptr<game::ProgressController> progress;
    std::shared_ptr<game::AdsConfiguration> ads = std::make_shared<game::AdsConfiguration>();
    std::shared_ptr<game::AdsUpgradeConfiguration> upgrades =
        std::make_shared<game::AdsUpgradeConfiguration>();
    framework::LifeTimeDefinition lifeTime;
};

TEST_F(RemoteSettingsFixture, ControllerStartsOneReloadOnlyWhenRemoteIsEnabled) {
    for (const bool enabled : {false, true}) {
        auto service = std::make_shared<RemoteConfigService>();
        auto provider = std::make_shared<services::RemoteModelProvider>(
            std::make_shared<services::FirebaseRemoteConfigurationLoader>(20.0, service));
        auto model = std::make_shared<game::RemoteSettingsModel>();
        service->SetServerValue("quests_active", "true");
        // Disabled, there is no dependency check and quests_active stays false. Enabled, the
        // constructor alone causes one check, and the server's true arrives.
        RemoteSettingsController controller(model, provider, enabled);
        Settle(*service);
        EXPECT_EQ(service->DependencyChecks(), enabled ? 1 : 0);
        EXPECT_EQ(model->QuestsActive().Value(), enabled);
        controller.Dispose();
    }
}

TEST_F(RemoteSettingsFixture, ReloadRenotifiesTheSameSettingsAndDisposingUnregisters) {
    Build(false);
    std::vector<const game::IRemoteSettingsData*> seen;
    auto subscription = controller->RemoteSettings().Subscribe(
        [&](const std::shared_ptr<game::IRemoteSettingsData>& settings) { seen.push_back(settings.get()); });
    Reload();
    // One entry comes on subscribing and one from the reload, both pointing at the same model, so
    // a subscriber cannot rely on a new object to signal new values.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], model.get());
    EXPECT_EQ(seen[1], model.get());

    controller->Dispose();
    service->SetServerValue("level_revive_limit", "3");
    provider->ReloadCommand().Execute();
    Settle(*service);
    // The reload no longer reaches the model of a disposed controller, so the limit keeps its
    // default 1 rather than the server's 3.
    EXPECT_EQ(model->LevelReviveLimit().Value(), 1);
    EXPECT_EQ(seen.size(), 2u);
    subscription->Dispose();
}

TEST_F(RemoteSettingsFixture, BindingPushesTheDefaultsAtOnce) {
    Build(false);
    Bind();
    EXPECT_EQ(ads->InterstitialDelay().Value(), 60.0f);
    EXPECT_TRUE(ads->IsInterstitialEnabled().Value());
    EXPECT_EQ(upgrades->UpgradePeriod(), 7);
    EXPECT_EQ(upgrades->StartLevel(), 7);
    EXPECT_EQ(levelsMap->GroupId(), 0);
    // No levels are completed and the start level is 0, so 0 >= 0 turns interstitials on.
    EXPECT_TRUE(log.Contains("ADS progress set interstitial state True configLevel 0 Level 0"));
}

TEST_F(RemoteSettingsFixture, RemoteValuesReachTheConfigurations) {
    service->SetServerValue("interstitial_delay", "45");
    service->SetServerValue("ads_upgrades_period", "3");
    service->SetServerValue("ads_upgrades_at_level", "9999999999");
    service->SetServerValue("level_group_id", "2");
    Build();
    Bind();
    Settle(*service);
    EXPECT_EQ(ads->InterstitialDelay().Value(), 45.0f);
    EXPECT_EQ(upgrades->UpgradePeriod(), 3);
    // 9999999999 does not fit in 32 bits and is held at 2147483647 instead of wrapping.
    EXPECT_EQ(upgrades->StartLevel(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(levelsMap->GroupId(), 2);
}

TEST_F(RemoteSettingsFixture, InterstitialsWaitForTheRemoteStartLevel) {
    service->SetServerValue("start_interstitial_at_level", "3");
    Build();
    Bind();
    Settle(*service);
    EXPECT_FALSE(ads->IsInterstitialEnabled().Value());
    EXPECT_TRUE(log.Contains("ADS progress set interstitial state False configLevel 3 Level 0"));

    // The counter alone drives the switch here: 2 is below the start level 3, and 3 reaches it.
    record->completeLevelsCounter.SetValue(2);
    EXPECT_FALSE(ads->IsInterstitialEnabled().Value());
    record->completeLevelsCounter.SetValue(3);
    EXPECT_TRUE(ads->IsInterstitialEnabled().Value());
    EXPECT_TRUE(log.Contains("ADS progress set interstitial state True configLevel 3 Level 3"));
}

TEST_F(RemoteSettingsFixture, NothingIsPushedOnceTheBindingHasEnded) {
    Build(false);
    Bind();
    lifeTime.Terminate();
    model->interstitialDelay.SetValue(10.0f);
    // A live binding would turn interstitials off here, as 0 completed levels is below 50.
    model->interstitialEnabledLevel.SetValue(50);
    EXPECT_EQ(ads->InterstitialDelay().Value(), 60.0f);
    EXPECT_TRUE(ads->IsInterstitialEnabled().Value());
}

TEST(RemoteSettingsBinderNarrowTest, HoldsOutOfRangeNumbersAtTheEnds) {
    EXPECT_EQ(RemoteSettingsBinder::Narrow(5), 5);
    EXPECT_EQ(RemoteSettingsBinder::Narrow(-5), -5);
    // 2^40 lies well outside the 32-bit range, so each sign lands on its own limit.
    EXPECT_EQ(RemoteSettingsBinder::Narrow(std::int64_t{1} << 40), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RemoteSettingsBinder::Narrow(-(std::int64_t{1} << 40)),
              std::numeric_limits<std::int32_t>::min());
}

} // namespace
} // namespace rr::test
