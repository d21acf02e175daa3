/*
 * Feeds scripted touches and mouse presses into Input and checks what game code sees frame by
 * frame. The fixture installs a ScriptedInput as the source; a test queues gestures on it, and
 * each StepFrames call plays one step per frame. The same stream is read in three ways: as a
 * single pointer, as touch records and as swipe events.
 */
#include "platform/input/Input.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/SwipeGesture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace rr::platform {
namespace {

// Records what a component sees of the pointer in its Update.
class PointerProbe final : public Behaviour {
    RR_COMPONENT(PointerProbe)
public:
    struct Seen {
        bool down, held, up;
        Vector2 position;
    };
    std::vector<Seen> seen;
    // Samples during Update, because the pressed and released flags hold for one frame only and
    // would be missed by a check after several frames.
    void Update() override {
        seen.push_back(
            {Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp(), Input::pointerPosition()});
    }
};

class InputTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        script = std::make_shared<ScriptedInput>();
        // Must follow the base SetUp, since an engine reset drops the source.
        Input::SetSource(script);
    }
    std::shared_ptr<ScriptedInput> script;
};

TEST_F(InputTest, ScriptedDragGivesPressedHeldAndReleasedFramesToUpdate) {
    auto probe = GameObject::Create("probe")->AddComponent<PointerProbe>();
    script->Drag(0, {648, 500}, {432, 500}, 4); // 60 % to 40 % of the default width
    StepFrames(7);

    const auto& seen = probe->seen;
    ASSERT_EQ(seen.size(), 7u);
    // frame 0 press, frames 1-4 drag, frame 5 release, frame 6 nothing
    const bool expectedDown[] = {true, false, false, false, false, false, false};
    const bool expectedHeld[] = {true, true, true, true, true, false, false};
    const bool expectedUp[] = {false, false, false, false, false, true, false};
    // The 216 units are covered in 4 equal steps of 54: 648, 594, 540, 486, 432. The position then
    // stays at 432 through the release and after it.
    const float expectedX[] = {648, 594, 540, 486, 432, 432, 432};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].down, expectedDown[i]) << "frame " << i;
        EXPECT_EQ(seen[i].held, expectedHeld[i]) << "frame " << i;
        EXPECT_EQ(seen[i].up, expectedUp[i]) << "frame " << i;
        EXPECT_FLOAT_EQ(seen[i].position.x, expectedX[i]) << "frame " << i;
    }
    // An exact comparison on purpose: adding up steps must not leave a rounding error at the end
    // of the drag.
    EXPECT_EQ(seen[4].position.x, 432.0f) << "the drag lands exactly on its target";
    EXPECT_TRUE(script->Idle());
}

TEST_F(InputTest, TouchRecordsCarryPhasesStartAndDelta) {
    // Five frames are queued: the press, two moves of 30 each, one frame at rest and the lift.
    script->Hold(3, {100, 100}).DragTo(3, {100, 160}, 2).Wait(3, 1).Lift(3);
    struct Expect {
        TouchPhase phase;
        float y, dy;
    };
    const Expect expected[] = {{TouchPhase::Began, 100, 0},
                               {TouchPhase::Moved, 130, 30},
                               {TouchPhase::Moved, 160, 30},
                               {TouchPhase::Stationary, 160, 0},
                               {TouchPhase::Ended, 160, 0}};
    for (const auto& e : expected) {
        StepFrames(1);
        ASSERT_EQ(Input::touchCount(), 1);
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 3);
        EXPECT_EQ(t.phase, e.phase);
        EXPECT_FLOAT_EQ(t.position.y, e.y);
        EXPECT_FLOAT_EQ(t.deltaPosition.y, e.dy);
        // The start position stays that of the press for the whole touch, so the full travel can
        // be read at any point.
        EXPECT_FLOAT_EQ(t.startPosition.y, 100);
    }
    StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "out of range gives a default touch";
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Began);
}

TEST_F(InputTest, PointerIsTheMouseOrElseTheFirstFingerDown) {
    script->Hold(7, {10, 10});
    StepFrames(1);
    // Finger 2 has the lower id but lands second, which separates landing order from id order.
    script->Hold(2, {20, 20});
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7) << "in the order they went down, not by id";
    EXPECT_EQ(Input::pointerPosition(), Vector2(10, 10));
    EXPECT_FALSE(Input::GetPointerDown()) << "a second finger is not a new press";

    script->Hold(ScriptedInput::kMouse, {500, 600});
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The mouse takes over the pointer while a finger is still held, and that counts as a new
    // press.
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), Vector2(500, 600));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(7)) << "unknown buttons read as up";

    script->Lift(ScriptedInput::kMouse);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The release belongs to the mouse, which still is the pointer in this frame; the finger takes
    // over in the next.
    EXPECT_TRUE(Input::GetPointerUp());
    StepFrames(1);
    EXPECT_TRUE(Input::GetPointer()) << "back to the first finger, still held";
    EXPECT_EQ(Input::pointerPosition(), Vector2(10, 10));
}

TEST_F(InputTest, WithoutASourceNothingIsPressedAndResetDropsTheSource) {
    script->Hold(0, {1, 1});
    StepFrames(1);
    EXPECT_TRUE(Input::GetPointer());
    Engine::Reset();
    // The test keeps its own shared pointer to the script, so only the reference held by Input is
    // gone.
    EXPECT_EQ(Input::source(), nullptr);
    EXPECT_FALSE(Input::GetPointer());
    StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, SwipeSourceReportsTheLiftedFingerWithItsTravel) {
    std::vector<SwipeFinger> lifted;
    int records = 0;
    auto subscription = SwipeGesture::Subscribe([&](const SwipeFinger& finger) {
        ++records;
        if (finger.up) lifted.push_back(finger);
    });
    // The travel is 450 - 600 = -150 in x. The press, three moves and the release make the five
    // records counted below.
    script->Drag(1, {600, 300}, {450, 320}, 3);
    StepFrames(6);
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_EQ(lifted[0].fingerId, 1);
    EXPECT_FLOAT_EQ(lifted[0].SwipeScreenDelta().x, -150.0f);
    EXPECT_EQ(records, 5) << "one record per frame the finger is on the screen";

    subscription->Dispose();
    script->Drag(1, {0, 0}, {300, 0}, 1);
    StepFrames(4);
    EXPECT_EQ(lifted.size(), 1u) << "a disposed subscription hears nothing";
    EXPECT_EQ(SwipeGesture::SubscriberCount(), 0u);
}

TEST_F(InputTest, SwipeHandlersMayDisposeThemselvesAndThrowWithoutStoppingOthers) {
    int second = 0;
    // Declared before the lambda so that it can be captured by reference. It is assigned before
    // any frame runs, so the handler finds it filled.
    rx::DisposablePtr self;
    self = SwipeGesture::Subscribe([&](const SwipeFinger&) {
        // Removes this handler while the list is being called; the other handler must still get
        // its turn.
        self->Dispose();
        throw std::runtime_error("handler failed");
    });
    auto other = SwipeGesture::Subscribe([&](const SwipeFinger&) { ++second; });
    script->Tap(0, {5, 5});
    StepFrames(2);
    // A tap lasts two frames, press and release, and the second handler hears both although the
    // first one threw during the press.
    EXPECT_EQ(second, 2);
    EXPECT_EQ(SwipeGesture::SubscriberCount(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "handler failed"));
}

TEST_F(InputTest, ScreenSizeDefaultsToThePortraitPhoneAndResets) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    // Sizes below 1 are raised to 1, so dividing by the width or height cannot hit zero.
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::SetResolution(800, 600);
    EXPECT_EQ(Screen::width(), 800);
    Engine::Reset();
    EXPECT_EQ(Screen::width(), 1080);
}

} // namespace
} // namespace rr::platform
