/*
 * Checks the camera's coordinate conversions, the choice of the main camera and the visibility
 * pass that tells renderers when they come into or leave view. Conversion tests call the camera
 * directly after setting the screen resolution. Visibility tests place boxes, step a frame so that
 * the pass runs, and then compare isVisible with the callbacks counted by a VisibilityProbe on the
 * box. Moving a camera or box therefore shows in the results only after another StepFrames.
 */
#include "platform/render/Camera.h"

#include "platform/core/Instantiate.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace rr::platform {
namespace {

// Counts the visibility callbacks its object receives.
class VisibilityProbe : public Behaviour {
    RR_COMPONENT(VisibilityProbe)

public:
    int visible = 0;
    int invisible = 0;

protected:
    void OnBecameVisible() override { ++visible; }
    void OnBecameInvisible() override { ++invisible; }
};

class CameraTest : public test::EngineFixture {
protected:
    Ref<Camera> MakeCamera(const Vector3& at, const Quaternion& rotation = {}) {
        auto go = GameObject::Create("Camera");
        // Camera::main() considers only cameras with this tag, so cameras built here are
        // candidates for it.
        go->SetTag(std::string(Camera::kMainCameraTag));
        go->transform().SetPositionAndRotation(at, rotation);
        return go->AddComponent<Camera>();
    }
    Ref<MeshRenderer> MakeBox(const Vector3& at) {
        auto go = GameObject::Create("Box");
        go->transform().SetPosition(at);
        go->AddComponent<VisibilityProbe>();
        return go->AddComponent<MeshRenderer>();
    }
};

TEST_F(CameraTest, WorldToScreenAndBackRoundTrips) {
    Screen::SetResolution(1080, 1920);
    struct Case {
        bool orthographic;
        Vector3 cameraAt;
        Vector3 euler;
        Vector3 world;
    };
    // The cases mix perspective and orthographic views with offset and rotated cameras, including
    // one looking straight down, so an error in axis order or sign cannot cancel out everywhere.
    const Case cases[] = {
        {false, {0, 0, 0}, {0, 0, 0}, {1, 2, 10}},  {false, {3, 5, -7}, {20, -35, 0}, {-4, 1, 6}},
        {false, {0, 10, 0}, {90, 0, 0}, {2, 0, 3}}, {true, {0, 0, -10}, {0, 0, 0}, {2.5f, -1, 4}},
        {true, {1, 2, 3}, {10, 80, 5}, {6, 1, 2}},
    };
    for (const Case& c : cases) {
        auto cam = MakeCamera(c.cameraAt, Quaternion::Euler(c.euler));
        cam->orthographic = c.orthographic;
        Vector3 screen = cam->WorldToScreenPoint(c.world);
        // The z of a screen point is its depth, and it has to be passed back: x and y alone fix
        // only a ray, not a point.
        Vector3 back = cam->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
        EXPECT_NEAR(back.z, c.world.z, 1e-3f);
        Vector3 viewport = cam->WorldToViewportPoint(c.world);
        Vector3 fromViewport = cam->ViewportToWorldPoint(viewport);
        EXPECT_NEAR(fromViewport.x, c.world.x, 1e-3f);
        EXPECT_NEAR(screen.z, viewport.z, 1e-5f);
        Destroy(Ref<GameObject>(&cam->gameObject()));
        // Destroy is deferred, so a frame is stepped to let the old camera go before the next case
        // creates its own.
        StepFrames(1);
    }
}

TEST_F(CameraTest, ScreenConventions) {
    Screen::SetResolution(1000, 500);
    auto cam = MakeCamera({0, 0, 0});
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // Straight ahead is the centre; depth is the distance along forward.
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 500.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 250.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-5f);
    // Up and right on screen are +y and +x.
    Vector3 upRight = cam->WorldToViewportPoint({1, 1, 10});
    EXPECT_GT(upRight.x, 0.5f);
    EXPECT_GT(upRight.y, 0.5f);
    // The top edge of a 60 degree view at depth d lies d·tan(30°) above the axis.
    Vector3 top = cam->ViewportToWorldPoint({0.5f, 1.0f, 10.0f});
    // With the default 60 degree view, half the angle is 30 degrees, so at depth 10 the edge is at
    // about 5.77.
    EXPECT_NEAR(top.y, 10.0f * std::tan(30.0f * 3.14159265f / 180.0f), 1e-3f);
    // A point in the camera's own plane stays finite.
    Vector3 flat = cam->WorldToViewportPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(flat.x));
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_FALSE(Camera::main());
    auto untagged = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_FALSE(Camera::main());
    auto cam = MakeCamera({0, 0, 0});
    EXPECT_EQ(Camera::main(), cam);
    // The object keeps its tag, so this shows that a disabled camera is passed over even when it
    // is the only tagged one.
    cam->SetEnabled(false);
    EXPECT_FALSE(Camera::main());
    (void)untagged;
}

TEST_F(CameraTest, BecameInvisibleFiresWhenTheCameraTurnsAway) {
    auto cam = MakeCamera({0, 0, 0});
    auto box = MakeBox({0, 0, 10});
    auto probe = box->GetComponent<VisibilityProbe>();
    StepFrames(1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(probe->visible, 1);

    StepFrames(3); // no change, no callback
    EXPECT_EQ(probe->visible, 1);
    EXPECT_EQ(probe->invisible, 0);

    cam->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    StepFrames(1);
    EXPECT_FALSE(box->isVisible());
    // Callbacks mark changes, not states: the box was visible for four frames but received one
    // call, and turning the camera by 180 degrees brings the single opposite call.
    EXPECT_EQ(probe->invisible, 1);
    EXPECT_EQ(box->becameInvisibleCount(), 1);

    cam->transform().SetRotation(Quaternion::identity());
    StepFrames(1);
    EXPECT_EQ(probe->visible, 2);
}

TEST_F(CameraTest, VolumeEdgesAndMasks) {
    auto cam = MakeCamera({0, 0, 0});
    cam->farClipPlane = 50.0f;
    auto behind = MakeBox({0, 0, -5});
    auto tooFar = MakeBox({0, 0, 60});
    // The centre is only 0.2 ahead of the camera, yet the box counts as visible because the test
    // takes its extent into account, not just its centre.
    auto straddlesNear = MakeBox({0, 0, 0.2f});
    auto farOff = MakeBox({100, 0, 10});
    auto masked = MakeBox({0, 0, 10});
    masked->gameObject().SetLayer(5);
    // Clears bit 5 and leaves the others set, so a box straight ahead is skipped purely because of
    // its layer.
    cam->cullingMask = ~(1 << 5);
    StepFrames(1);
    EXPECT_FALSE(behind->isVisible());
    EXPECT_FALSE(tooFar->isVisible());
    EXPECT_TRUE(straddlesNear->isVisible());
    EXPECT_FALSE(farOff->isVisible());
    EXPECT_FALSE(masked->isVisible());
    // A second camera that sees it is enough.
    auto second = MakeCamera({100, 0, 0});
    StepFrames(1);
    EXPECT_TRUE(farOff->isVisible());
    // From x = 100 the second camera looks straight at farOff, while the other boxes are about 100
    // units to its side, which leaves a count of one.
    EXPECT_EQ(second->lastVisibleCount(), 1);
}

TEST_F(CameraTest, DisabledRendererIsInvisibleAndReportsAgainWhenBack) {
    MakeCamera({0, 0, 0});
    auto box = MakeBox({0, 0, 10});
    auto probe = box->GetComponent<VisibilityProbe>();
    StepFrames(1);
    box->gameObject().SetActive(false);
    // Deactivation takes effect on isVisible at once, without waiting for the next pass.
    EXPECT_FALSE(box->isVisible());
    StepFrames(1);
    box->gameObject().SetActive(true);
    StepFrames(1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(probe->visible, 2);
    // The inactive object got no OnBecameInvisible, so code that pairs the two callbacks must not
    // count on one for each OnBecameVisible.
    EXPECT_EQ(probe->invisible, 0);
}

// A callback that destroys another renderer during the pass must not break it.
class Destroyer : public Behaviour {
    RR_COMPONENT(Destroyer)

public:
    Ref<GameObject> victim;

protected:
    void OnBecameVisible() override {
        // A Ref to a destroyed object tests false, so a later callback does not try to destroy the
        // victim twice.
        if (victim) DestroyImmediate(victim);
    }
};

TEST_F(CameraTest, CallbacksMayDestroyRenderers) {
    MakeCamera({0, 0, 0});
    auto a = MakeBox({0, 0, 10});
    auto b = MakeBox({1, 0, 10});
    // The Destroyer sits on a, so b is destroyed immediately from inside the pass that is still
    // going through the renderers.
    a->gameObject().AddComponent<Destroyer>()->victim = Ref<GameObject>(&b->gameObject());
    StepFrames(2);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(b);
}

} // namespace
} // namespace rr::platform
