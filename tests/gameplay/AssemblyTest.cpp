/*
 * Tests the animation that moves a vehicle view's pieces from a displaced pose back to rest. Build
 * makes a view with three pieces, and Assemble then resets and prepares them at once and leaves
 * the movement to routines that run as frames are stepped. The tests therefore check the prepared
 * pose straight after the call and the rest pose after 1.5 s. They cover frame rate, an inactive
 * view, a restart in mid-flight, and empty entries.
 */
#include "gameplay/parts/CarElementAssembleController.h"

#include "gameplay/parts/PartMover.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::LogLevel;
using platform::Quaternion;
using platform::Ref;
using platform::Vector3;

// Holds one view at a time. Build appends to pieces without clearing it, so a test that builds
// again must empty the list first.
class AssemblyTest : public rr::test::EngineFixture {
protected:
    // A view of three pieces at distinct rest poses; the last one lands with a particle effect.
    void Build() {
        view = GameObject::Create("EngineView");
        // The view stays off until the pieces are posed and listed. Nothing here sets
        // startPosition, startRotation or startScale, so the movers record the rest pose
        // themselves and need it in place beforehand.
        view->SetActive(false);
        controller = view->AddComponent<CarElementAssembleController>();
        controller->offsetRotation = {30.0f, 0.0f, 0.0f};
        controller->offsetScale = {0.2f, 0.2f, 0.2f};
        for (int i = 0; i < 3; ++i) {
            auto piece = GameObject::Create("Piece");
            piece->transform().SetParent(&view->transform(), false);
            piece->transform().SetLocalPosition({static_cast<float>(i), 0.5f, 0.0f});
            // The pieces are rolled by 0, 20 and 40 degrees, so each has its own up axis and a
            // displacement along the view's axis would be noticed.
            piece->transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 20.0f * static_cast<float>(i)));
            pieces.push_back(piece->AddComponent<PartMover>());
            controller->readyParts.push_back(pieces.back());
        }
        auto fx = GameObject::Create("Sparks");
        fx->transform().SetParent(&pieces[2]->transform(), false);
        // Starts switched off, so finding it active later shows that the landing switched it on.
        fx->SetActive(false);
        particles = fx->AddComponent<platform::ParticleSystem>();
        pieces[2]->contantParticles = {particles};
        view->SetActive(true);
    }

    // The epsilon applies to position and scale, while rotation has a fixed tolerance of one
    // degree.
    static bool AtRest(const PartMover& piece, float epsilon) {
        const auto& t = piece.transform();
        return (t.localPosition() - piece.startPosition).magnitude() < epsilon &&
               Quaternion::Angle(t.localRotation(), piece.startRotation) < 1.0f &&
               (t.localScale() - piece.startScale).magnitude() < epsilon;
    }

    Ref<GameObject> view;
    Ref<CarElementAssembleController> controller;
    std::vector<Ref<PartMover>> pieces;
    Ref<platform::ParticleSystem> particles;
};

TEST_F(AssemblyTest, PiecesStartOneStaggerApartAndComeBackToRestAtAnyFrameRate) {
    for (const double fps : {60.0, 10.0}) {
        SCOPED_TRACE(fps);
        pieces.clear();
        SetFrameDelta(1.0 / fps);
        Build();
        controller->Assemble();
        // Prepared: displaced along the up axis by both offsets, turned and grown.
        for (const auto& piece : pieces) {
            const Vector3 up = piece->startRotation * Vector3::up();
            EXPECT_NEAR((piece->transform().localPosition() - (piece->startPosition + up * 1.7f)).magnitude(), 0.0f, 1e-4f);
            EXPECT_NEAR((piece->targetPosition - (piece->startPosition + up * 0.5f)).magnitude(), 0.0f, 1e-4f);
            EXPECT_NEAR(piece->transform().localScale().x, 1.2f, 1e-5f);
        }
        // The third piece has index 2, so its delay is 2 * 0.05 = 0.1 s.
        EXPECT_FLOAT_EQ(pieces[2]->delay, 0.1f);

        const double start = platform::Time::time();
        // A value of -1 marks a piece that has not moved yet, so only its first movement is
        // recorded.
        std::vector<double> firstMove(pieces.size(), -1.0);
        std::vector<Vector3> prepared;
        for (const auto& piece : pieces)
            prepared.push_back(piece->transform().localPosition());
        while (platform::Time::time() - start < 1.5) {
            StepFrames(1);
            for (std::size_t i = 0; i < pieces.size(); ++i)
                if (firstMove[i] < 0.0 && (pieces[i]->transform().localPosition() - prepared[i]).magnitude() > 1e-5f)
                    firstMove[i] = platform::Time::time() - start;
        }
        const double frame = 1.0 / fps;
        // The first step of a phase moves nothing: the first piece moves on the second frame.
        EXPECT_NEAR(firstMove[0], 2.0 * frame, 1e-4);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const double stagger = firstMove[i] - firstMove[0];
            EXPECT_GE(stagger, 0.05 * static_cast<double>(i) - 1e-4) << i;
            // A delay can end only on a frame, so a start may be late by less than one frame. At
            // 10 frames per second, the second piece's 0.05 s may show as anything from 0.05 up to
            // 0.15 s.
            EXPECT_LT(stagger, 0.05 * static_cast<double>(i) + frame) << i;
            EXPECT_TRUE(AtRest(*pieces[i], 0.01f)) << i;
        }
        EXPECT_TRUE(particles->gameObject().activeSelf());
        EXPECT_TRUE(particles->isPlaying());
        platform::DestroyImmediate(view);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AssemblyTest, AnInactiveViewIsLeftUntouched) {
    Build();
    // Moved off its rest pose on purpose: a reset by Assemble would pull it back and show up in
    // the check below.
    pieces[0]->transform().SetLocalPosition({5.0f, 5.0f, 5.0f});
    view->SetActive(false);
    controller->Assemble();
    StepSeconds(1.0);
    EXPECT_EQ(pieces[0]->transform().localPosition(), (Vector3{5.0f, 5.0f, 5.0f}));
    // The second piece is checked because preparation would give it 0.05 s; the first has a delay
    // of zero either way.
    EXPECT_FLOAT_EQ(pieces[1]->delay, 0.0f) << "not even prepared";
}

TEST_F(AssemblyTest, ASecondAssembleMidFlightRestartsFromTheRestPose) {
    SetFrameDelta(1.0 / 60.0);
    Build();
    controller->Assemble();
    StepSeconds(0.2);
    // The first piece has no roll, so its up is plain y and its prepared height is 0.5 + 1.7 =
    // 2.2.
    const Vector3 prepared = pieces[0]->startPosition + Vector3{0.0f, 1.7f, 0.0f};
    // Without real movement at this point, the restart check below would pass even if the second
    // call did nothing.
    ASSERT_GT((pieces[0]->transform().localPosition() - prepared).magnitude(), 0.1f) << "in flight";

    controller->Assemble();
    EXPECT_NEAR((pieces[0]->transform().localPosition() - prepared).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(pieces[0]->transform().localScale().x, 1.2f, 1e-5f) << "from rest, not grown twice";
    // Two frames are needed because the first step of a phase moves nothing.
    StepFrames(1);
    StepFrames(1);
    // Only the new routines move it: one step of phase 1 toward the halfway point.
    const float expected = prepared.y + (pieces[0]->targetPosition.y - prepared.y) * (10.0f / 60.0f);
    // The height goes from 2.2 toward 1.0 by 10/60 of the way, giving 2.2 - 1.2 / 6 = 2.0.
    // Routines left over from the first call would carry it further.
    EXPECT_NEAR(pieces[0]->transform().localPosition().y, expected, 1e-3f);
    StepSeconds(1.5);
    for (const auto& piece : pieces)
        EXPECT_TRUE(AtRest(*piece, 0.01f));
}

TEST_F(AssemblyTest, EmptyEntriesAreLoggedAndTheRestStillAssembles) {
    Build();
    // Only the controller's list gets the gap, so pieces[2] is now its fourth entry and its delay
    // becomes 3 * 0.05 = 0.15 s.
    controller->readyParts.insert(controller->readyParts.begin() + 1, Ref<PartMover>());
    pieces[2]->contantParticles.push_back(Ref<platform::ParticleSystem>());
    controller->Assemble();
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "reset and preparation each report the empty piece";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CarElementAssembleController EngineView item is NULL"));
    EXPECT_FLOAT_EQ(pieces[2]->delay, 0.15f) << "the empty entry still counts for the stagger";
    StepSeconds(1.5);
    // The empty particle entry is reported only on landing, so it is looked for after the flight
    // and is not among the two errors counted above.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "VEHICLE ASSEMBLY Piece partical system is NULL"));
    EXPECT_TRUE(particles->isPlaying());
    for (const auto& piece : pieces)
        EXPECT_TRUE(AtRest(*piece, 0.01f));

    // Destroying the view ends its routines with it.
    controller->Assemble();
    platform::DestroyImmediate(view);
    // Steps past the time the routines would have taken. Nothing is asserted afterwards; the point
    // is that stepping on without the view completes.
    StepSeconds(1.0);
}

} // namespace
} // namespace rr::gameplay
