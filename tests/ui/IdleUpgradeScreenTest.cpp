/*
 * Tests the idle income screen with its real service, controller, binder and view, replacing
 * advertisements and saving with fakes. SetUp fixes the clock and configuration; Build then sets
 * the stored level, gold and last activation, connects the parts and runs a few frames. The tests
 * press buttons through the view or the model's commands and check gold, level, saves and visible
 * blocks. The second fixture reuses all of this for a table of press sequences on a waiting
 * reward.
 */
#include "framework/lifetime/LifeTimeDefinition.h"
#include "game/idle/OfflineUpgradeController.h"
#include "game/profile/UserResourcesModel.h"
#include "game/resources/GameResourceController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/ui/LevelScreensFixture.h"
#include "tests/ui/UiFakes.h"
#include "ui/idle/OfflineRewardBinder.h"
#include "ui/idle/OfflineRewardUiController.h"
#include "ui/idle/OfflineUpgradeScreenUiView.h"

#include <gtest/gtest.h>

namespace rr::ui {
namespace {

using game::ResourceData;
using game::ResourceType;
using platform::GameObject;
using platform::Ref;

// In seconds and below 2,147,483,647, so it survives the cast to the record's 32-bit activation
// time.
constexpr std::int64_t kNow = 1'700'000'000;

class IdleUpgradeScreenTest : public rr::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The clock takes milliseconds, hence the factor of 1000; the product is computed in 64
        // bits. A fixed time keeps the offline period exact.
        platform::Application::SetClock(kNow * 1000, 0);
        config->upgradeCost = std::make_shared<game::IdleUpgradeCost>();
        config->upgradeReward = std::make_shared<game::IdleUpgradeReward>();
        config->upgradeReward->startReward = ResourceData{true, ResourceType::Gold, 100};
        // Last active exactly now means no time has passed offline, so by default no reward is
        // waiting.
        record->lastActivationTime.SetValue(static_cast<std::int32_t>(kNow));
        wallet = std::make_shared<game::GameResourceController>(resources);
    }
    void TearDown() override {
        // Bindings end first, then the controller that uses the service is released, then the
        // service, and the wallet it spends from comes last.
        lifeTime.Terminate();
        controller.reset();
        // The service exists only after Build has run, so a test that stops earlier still tears
        // down cleanly.
        if (service) service->Dispose();
        wallet->Dispose();
        EngineFixture::TearDown();
    }
    void Build(std::int32_t level, std::int32_t gold, bool rewardWaiting = false) {
        // Level, activation time and gold are stored before the service and controller are
        // created, so they start from the finished state. A test must therefore choose these
        // values in the arguments.
        record->level.SetValue(level);
        // One hour back: 3600 seconds of absence are what the waiting reward is worked out from.
        if (rewardWaiting) record->lastActivationTime.SetValue(static_cast<std::int32_t>(kNow - 3600));
        resources->ApplyResource(ResourceData{true, ResourceType::Gold, gold});
        service = std::make_shared<game::OfflineUpgradeController>(record, config, ads, wallet);
        model->rewardInfo.SetValue(info);
        controller = std::make_shared<OfflineRewardUiController>(model, info, service, config->upgradeCost, wallet, config,
                                                                 [this] { ++shopOpened; });
        // Subscribed before the binder runs, because binding itself triggers a save; `saves` is
        // therefore already 1 when Build returns.
        lifeTime.LifeTime()->AddDispose(data->SaveCommand().Subscribe([this] { ++saves; }));
        OfflineRewardBinder(record, model, controller, service, wallet, data).Bind(lifeTime.LifeTime());
        // Made after binding, so the view starts from a model the binder has already connected.
        view = MakeView();
        StepSeconds(0.05);
    }
    Ref<OfflineUpgradeScreenUiView> MakeView() {
        auto root = GameObject::Create("Idle");
        auto screen = root->AddComponent<OfflineUpgradeScreenUiView>();
        const auto child = [&root](const char* name) {
            auto object = GameObject::Create(name);
            object->transform().SetParent(&root->transform());
            return object;
        };
        screen->levelText = child("Level")->AddComponent<platform::Text>();
        screen->forceText = child("Force")->AddComponent<platform::Text>();
        // Two cost blocks exist side by side, and the tests tell an affordable level from a short
        // wallet by which one is active.
        screen->upgradeActiveCost = child("Active")->AddComponent<OfflineUpgradeUiView>();
        screen->upgradeDisabledCost = child("Disabled")->AddComponent<OfflineUpgradeUiView>();
        screen->rewardInfoView = child("Reward")->AddComponent<OfflineRewardInfoUiView>();
        screen->upgradeButton = child("Upgrade")->AddComponent<platform::Button>();
        // Comes after every part is assigned, since the view needs them when it connects to the
        // model.
        screen->Initialize(model);
        return screen;
    }
    std::int32_t Gold() { return wallet->GetResource(ResourceType::Gold).Count; }
    // Reads the first cost line as (amount, limit). An affordable cost of 110 reads {110, 0}; with
    // 50 gold held it reads {50, 110}, held first and needed second.
    std::pair<std::int32_t, std::int32_t> Cost() const {
        const auto& line = (*model->upgradeCost)[0];
        return {line->Amount().Value(), line->Limit().Value()};
    }

    framework::LifeTimeDefinition lifeTime;
    std::shared_ptr<game::IdleUpgradeConfiguration> config = std::make_shared<game::IdleUpgradeConfiguration>();
    std::shared_ptr<game::UserIdleUpgradeModel> record = std::make_shared<game::UserIdleUpgradeModel>();
    std::shared_ptr<game::UserResourcesModel> resources = std::make_shared<game::UserResourcesModel>();
    std::shared_ptr<game::GameResourceController> wallet;
    std::shared_ptr<fakes::ScriptedAds> ads = std::make_shared<fakes::ScriptedAds>();
    std::shared_ptr<fakes::NoSaves> data = std::make_shared<fakes::NoSaves>();
    std::shared_ptr<game::OfflineUpgradeController> service;
    std::shared_ptr<OfflineUpgradeUiModel> model = std::make_shared<OfflineUpgradeUiModel>();
    std::shared_ptr<OfflineRewardInfoUiModel> info = std::make_shared<OfflineRewardInfoUiModel>();
    std::shared_ptr<OfflineRewardUiController> controller;
    Ref<OfflineUpgradeScreenUiView> view;
    int shopOpened = 0;
    int saves = 0;
};

// Raising level 2 costs 110, so 1000 gold becomes 890. The press adds one save to the one made by
// binding, and the shop stays closed.
TEST_F(IdleUpgradeScreenTest, AnAffordableLevelShowsItsCostAndTheButtonRaisesTheLevel) {
    Build(2, 1000);
    EXPECT_EQ(view->levelText->text(), "MONEY (2)");
    EXPECT_EQ(view->forceText->text(), "FORCE (10)");
    EXPECT_TRUE(view->upgradeActiveCost->gameObject().activeSelf());
    EXPECT_FALSE(view->upgradeDisabledCost->gameObject().activeSelf());
    EXPECT_EQ(Cost(), (std::pair<std::int32_t, std::int32_t>{110, 0}));
    EXPECT_EQ(saves, 1) << "binding saves the stored level";

    view->upgradeButton->Click();
    StepSeconds(0.2);
    EXPECT_EQ(record->level.Value(), 3);
    EXPECT_EQ(Gold(), 890);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(view->levelText->text(), "MONEY (3)");
    EXPECT_EQ(shopOpened, 0);
}

// With 50 of the 110 needed, the same button must leave gold and level alone and call the shop
// callback once.
TEST_F(IdleUpgradeScreenTest, AShortWalletShowsHeldOfNeededAndTheButtonOpensTheShop) {
    Build(2, 50);
    EXPECT_FALSE(view->upgradeActiveCost->gameObject().activeSelf());
    EXPECT_TRUE(view->upgradeDisabledCost->gameObject().activeSelf());
    EXPECT_EQ(Cost(), (std::pair<std::int32_t, std::int32_t>{50, 110}));
    view->upgradeButton->Click();
    StepSeconds(0.2);
    EXPECT_EQ(shopOpened, 1);
    EXPECT_EQ(record->level.Value(), 2);
    EXPECT_EQ(Gold(), 50);
}

// One row of the table: the presses made within a single frame, and how many times the reward must
// be paid in total.
struct RewardPresses {
    const char* name;
    std::vector<bool> presses; // true doubles
    int paidTimes;
};

class IdleRewardTest : public IdleUpgradeScreenTest, public ::testing::WithParamInterface<RewardPresses> {};

TEST_P(IdleRewardTest, AWaitingRewardPaysOnceHoweverManyPressesComeInOneFrame) {
    const auto& c = GetParam();
    Build(1, 0, true);
    ASSERT_TRUE(model->isRewardInfoActive.Value());
    EXPECT_TRUE(view->rewardInfoView->gameObject().activeSelf());
    // Read before the presses, since collecting changes the service's waiting reward and the
    // expected total is a multiple of this value.
    const std::int32_t reward = service->OfflineReward().Value().Count;
    ASSERT_GT(reward, 0);
    const int savesBefore = saves;
    // The commands run back to back with no frame between them, so the view has no chance to hide
    // the buttons after the first press.
    for (const bool doubled : c.presses) (doubled ? info->doubleReward : info->getReward).Execute();
    // Sent twice in every case to show that a repeated report pays nothing extra. After {true} the
    // total is twice the reward; once a plain take is among the presses it stays at one.
    ads->Send(game::AdsStatus::Rewarded, "DoubleTimeReward");
    ads->Send(game::AdsStatus::Rewarded, "DoubleTimeReward");
    StepSeconds(0.05);
    EXPECT_EQ(Gold(), reward * c.paidTimes);
    EXPECT_FALSE(model->isRewardInfoActive.Value());
    EXPECT_FALSE(view->rewardInfoView->gameObject().activeSelf()) << "the block hides";
    // Each press saves even when it pays nothing: three takes give three saves but one reward.
    EXPECT_EQ(saves - savesBefore, static_cast<int>(c.presses.size()));
}

// The last argument turns each row's name into the test's suffix, so names must be unique and
// limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Presses, IdleRewardTest,
                         ::testing::Values(RewardPresses{"takeThreeTimes", {false, false, false}, 1},
                                           RewardPresses{"doubleTwiceThenTake", {true, true, false}, 1},
                                           RewardPresses{"doubleWatched", {true}, 2},
                                           RewardPresses{"doubleThenTake", {true, false}, 1}),
                         [](const ::testing::TestParamInfo<RewardPresses>& info) { return std::string(info.param.name); });

} // namespace
} // namespace rr::ui
