/*
 * Checks the vehicle camera, which copies its target's position plus a fixed offset each frame and
 * does nothing without a target. The remaining tests cover the shared instance, which is set on
 * waking, and the loading of the component from a template under its own type name.
 */
#include "gameplay/vehicle/CameraFollow.h"

#include "framework/components/CameraFollow.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

class CameraFollowTest : public rr::test::EngineFixture {};

// BossRoadTest places its camera by hand with the same 12.6 and 15.4, so a change to these
// defaults has to be repeated there.
TEST_F(CameraFollowTest, ANewFollowerHasTheAuthoredOffsetsAndNoTarget) {
    auto follow = GameObject::Create("camera")->AddComponent<CameraFollow>();
    EXPECT_FLOAT_EQ(follow->offsetX, 12.6f);
    EXPECT_FLOAT_EQ(follow->offsetY, 15.4f);
    EXPECT_FLOAT_EQ(follow->offsetZ, 0.0f);
    EXPECT_FALSE(follow->target);
    EXPECT_FALSE(follow->camera);
}

TEST_F(CameraFollowTest, EveryFrameItSitsAtTheTargetPlusTheOffset) {
    auto vehicle = GameObject::Create("vehicle");
    vehicle->transform().SetPosition({100.0f, 0.0f, 1.0f});
    auto follow = GameObject::Create("camera")->AddComponent<CameraFollow>();
    follow->target = Ref<platform::Transform>(&vehicle->transform());
    StepFrames(1);
    EXPECT_EQ(follow->transform().position(), Vector3(112.6f, 15.4f, 1.0f));
    vehicle->transform().SetPosition({80.0f, 2.0f, -1.5f});
    follow->offsetZ = 3.0f;
    StepFrames(1);
    EXPECT_EQ(follow->transform().position(), Vector3(92.6f, 17.4f, 1.5f));
}

TEST_F(CameraFollowTest, WithoutATargetItStaysWhereItIs) {
    auto follow = GameObject::Create("camera")->AddComponent<CameraFollow>();
    follow->transform().SetPosition({1.0f, 2.0f, 3.0f});
    StepFrames(2);
    EXPECT_EQ(follow->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
}

// A component added to an inactive object does not wake, so the first camera stays the instance
// until the second object is activated. Reset must empty the instance, or one test's camera would
// leak into the next.
TEST_F(CameraFollowTest, InstanceIsTheLastThatWokeAndEmptyAfterReset) {
    EXPECT_FALSE(CameraFollow::instance());
    auto first = GameObject::Create("first")->AddComponent<CameraFollow>();
    EXPECT_EQ(CameraFollow::instance(), first);
    auto asleep = GameObject::Create("second");
    asleep->SetActive(false);
    auto second = asleep->AddComponent<CameraFollow>();
    EXPECT_EQ(CameraFollow::instance(), first) << "it becomes the instance when it wakes";
    asleep->SetActive(true);
    EXPECT_EQ(CameraFollow::instance(), second);
    platform::Engine::Reset();
    EXPECT_FALSE(CameraFollow::instance());
}

// Two classes share the C++ name CameraFollow in different namespaces. Templates pick a component
// by its type name, so the two registered names have to differ.
TEST_F(CameraFollowTest, AuthoredAsVehicleCameraFollowBesideTheFrameworksCameraFollow) {
    EXPECT_EQ(CameraFollow::kTypeName, "VehicleCameraFollow");
    EXPECT_EQ(framework::CameraFollow::kTypeName, "CameraFollow");
    auto vehicle = platform::TemplateLoader::LoadTemplate(
        R"({"name": "Rig", "children": [
              {"name": "Vehicle"},
              {"name": "Camera", "components": [{"type": "Camera"},
                {"type": "VehicleCameraFollow", "fields": {"offsetX": 1, "offsetY": 2, "offsetZ": 3,
                  "camera": {"ref": "Camera"}, "target": {"ref": "Vehicle"}}}]}]})",
        "test");
    ASSERT_TRUE(vehicle);
    auto copy = platform::Instantiate(vehicle);
    auto follow = copy->GetComponentInChildren<CameraFollow>();
    ASSERT_TRUE(follow);
    EXPECT_FLOAT_EQ(follow->offsetX, 1.0f);
    EXPECT_FLOAT_EQ(follow->offsetY, 2.0f);
    EXPECT_FLOAT_EQ(follow->offsetZ, 3.0f);
    EXPECT_TRUE(follow->camera);
    ASSERT_TRUE(follow->target);
    EXPECT_EQ(follow->target->gameObject().name(), "Vehicle");
    // References inside the template must be redirected to the copied objects. One that still
    // pointed at the template's vehicle would have the right name but a different root.
    EXPECT_EQ(&follow->target->root()->gameObject(), copy.get()) << "the copy follows its own vehicle";
    EXPECT_EQ(log.Count(platform::LogLevel::Error) + log.Count(platform::LogLevel::Warning), 0u);
}

} // namespace
} // namespace rr::gameplay
