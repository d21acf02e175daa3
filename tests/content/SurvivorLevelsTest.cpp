/*
 * Plays the levels on the booted game and checks survivors from three sides: the counters kept in
 * global variables, the result line that Play returns and the objects in the scene. The first two
 * tests let Play run a level to its outcome, then read the state it left behind. The last one
 * loads the levels by name without playing them and looks at the road's end, the HUD and the
 * announced number of survivors.
 */
#include "app/Autopilot.h"
#include "app/LevelOutcome.h"
#include "content/LevelScenes.h"
#include "content/boss/BossLevel.h"
#include "gameplay/poses/PoseInfo.h"
#include "gameplay/survivors/CarSurvivorsManager.h"
#include "gameplay/survivors/PeopleInCar.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/fsm/GlobalVariables.h"
#include "tests/content/GameBootFixture.h"
#include "ui/level/LevelProgressInfoUiView.h"
#include "ui/level/MenuGameRestart.h"
#include "ui/level/ParticleAnimationForCounter.h"

#include <gtest/gtest.h>
#include <optional>

namespace rr::content {
namespace {

using platform::GameObject;
using platform::Vector3;

class SurvivorLevelsTest : public GameBootFixture {};

TEST_F(SurvivorLevelsTest, TheAutopilotSavesEverySurvivorOfTheFirstEpisodeAndSeatsThem) {
    Boot();
    // The fifth level is the episode's boss level, which has no survivors.
    for (std::int32_t id = 1; id <= 4; ++id) {
        // The level's own counters: the first level was loaded by the boot, before this run's line.
        const auto line = Play(id);
        EXPECT_EQ(line["outcome"], "finish") << id << ": " << line.dump();
        // The announced number is the yardstick: the saved counter and the result line both have
        // to match it, so a level may hold any number of survivors from four up.
        const auto announced = platform::fsm::GlobalVariables::GetInt("QD_LEVEL/PEOPLES_COUNTER");
        EXPECT_GE(announced, 4) << id;
        EXPECT_EQ(platform::fsm::GlobalVariables::GetInt("QD_LEVEL/PEOPLES_SAVED"), announced) << id;
        EXPECT_EQ(line["survivors_saved"], announced) << id << ": " << line.dump();
    }
    // Each error is reported with its text first, since the count below would tell how many there
    // were but not what they said.
    for (const auto& l : log.Lines())
        if (l.level == platform::LogLevel::Error) ADD_FAILURE() << l.text;
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(SurvivorLevelsTest, SeatedSurvivorsHoldTheirSeatsHandlesAndTheRestVanish) {
    Boot();
    const auto line = Play(1);
    // Four saved survivors against the three seats below leave one without a seat, which is the
    // case this test needs.
    ASSERT_EQ(line["survivors_saved"], 4) << line.dump();
    auto manager = gameplay::CarSurvivorsManager::instance();
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->survivorJumpPlaces.size(), 3u); // the Pickup's
    for (const auto& seat : manager->survivorJumpPlaces) {
        ASSERT_FALSE(seat.isEmpty());
        auto* survivor = seat.currentSurvivor.get();
        // The survivor hangs under the seat's own transform and therefore moves with the car.
        EXPECT_EQ(survivor->parent().get(), seat.jumpTo.get());
        // Both hands at the seat's handles.
        auto hand = [&](const char* path) { return survivor->Find(path)->position(); };
        const Vector3 left = seat.jumpTo->Find("HandleL")->position();
        const Vector3 right = seat.jumpTo->Find("HandleR")->position();
        // Each hand may be up to 0.02 away from its handle.
        EXPECT_LT(Vector3::Distance(hand("Hips/Spine/Chest/LeftUpperArm/LeftForearm/LeftHand"), left), 0.02f);
        EXPECT_LT(Vector3::Distance(hand("Hips/Spine/Chest/RightUpperArm/RightForearm/RightHand"), right), 0.02f);
    }
    auto passengers = gameplay::PlayerCar::instance().Value()->gameObject().GetComponentInChildren<gameplay::PeopleInCar>();
    ASSERT_TRUE(passengers);
    // The passenger count covers all four survivors, including the one who found no seat.
    EXPECT_EQ(passengers->peopleNumber, 4);
}

TEST_F(SurvivorLevelsTest, EveryLevelEndsAtTheWorldOriginAndCarriesItsHud) {
    Boot();
    for (std::int32_t id = 1; id <= LevelScenes::kLevelCount; ++id) {
        // Writing the variable is the whole request; the level then gets three frames to load.
        platform::fsm::GlobalVariables::SetString("NEXT LEVEL NAME", LevelScenes::SceneName(id));
        StepFrames(3);
        EXPECT_TRUE(GameObject::Find("LevelHud/Progress")) << id;
        EXPECT_TRUE(ui::ParticleAnimationForCounter::GetPeopleCounter()) << id;
        EXPECT_TRUE(ui::ParticleAnimationForCounter::GetZombieCounter()) << id;
        EXPECT_TRUE(ui::MenuGameRestart::instance()) << id;
        // A boss level's road has no end until its boss dies, and no survivors.
        if (BossLevel::IsBossLevel(id)) continue;
        // The finish has to sit exactly at the origin, so a road is laid out backwards from its
        // end whatever its length.
        auto finish = GameObject::Find("Road/Finish");
        ASSERT_TRUE(finish) << id;
        EXPECT_EQ(finish->transform().position(), Vector3::zero()) << id;
        EXPECT_GE(platform::fsm::GlobalVariables::GetInt("QD_LEVEL/PEOPLES_COUNTER"), 4) << id;
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

} // namespace
} // namespace rr::content
