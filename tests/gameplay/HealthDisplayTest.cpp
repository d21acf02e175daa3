/*
 * Checks that the overlay's alpha tracks a health fraction, taken either from a given actor or
 * from the current vehicle. Display() assembles an overlay and enables it, after which the tests
 * change health or swap the vehicle and read the image's alpha. The subscription count is checked
 * along the way, because a display that failed to drop old subscriptions would still react to a
 * health source it no longer shows.
 */
#include "gameplay/displays/TransparencyHealthDisplay.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::Ref;

class HealthDisplayTest : public test::EngineFixture {
protected:
    Ref<HealthSystemComponent> Actor(float health, float max) {
        auto actor = GameObject::Create("Actor")->AddComponent<HealthSystemComponent>();
        actor->InitializeHealth(health, max);
        return actor;
    }
    // A display over `actor` (or over the current vehicle when empty), enabled at once.
    Ref<TransparencyHealthDisplay> Display(Ref<HealthSystemComponent> actor, bool invert = true) {
        auto object = GameObject::Create("Overlay");
        // The object stays inactive while it is assembled, so the display is first enabled with
        // its image, reference and invert flag already in place.
        object->SetActive(false);
        auto display = object->AddComponent<TransparencyHealthDisplay>();
        display->image = object->AddComponent<platform::Image>();
        display->healthReference = actor;
        display->invert = invert;
        object->SetActive(true);
        return display;
    }
    // A vehicle as the holder hands it out; kept inactive, only its health is read.
    Ref<PlayerCar> Vehicle(float health, float max) {
        auto root = GameObject::Create("Car");
        root->SetActive(false);
        root->AddComponent<HealthSystemComponent>()->InitializeHealth(health, max);
        return root->AddComponent<PlayerCar>();
    }
    static float Alpha(const Ref<TransparencyHealthDisplay>& display) { return display->image->color.a; }
};

TEST_F(HealthDisplayTest, AlphaFollowsTheHealthFraction) {
    struct Case {
        bool invert;
        float health, max, alpha;
    };
    // Plain alpha is health / max, inverted alpha is 1 - health / max: 25 of 100 inverted gives
    // 0.75. A maximum of 0 has no fraction, and the expected result is a fully transparent image
    // even when inverted.
    for (const Case c : {Case{false, 50, 100, 0.5f}, Case{true, 100, 100, 0.0f}, Case{true, 25, 100, 0.75f},
                         Case{false, 0, 100, 0.0f}, Case{true, 10, 0, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.invert << " " << c.health << "/" << c.max);
        auto actor = Actor(c.health, c.max);
        auto display = Display(actor, c.invert);
        EXPECT_FLOAT_EQ(Alpha(display), c.alpha);
        EXPECT_FLOAT_EQ(display->image->color.r, 1.0f) << "only the alpha changes";
    }
}

TEST_F(HealthDisplayTest, FollowsHealthChangesWithOnePairOfSubscriptions) {
    auto actor = Actor(100, 100);
    auto display = Display(actor);
    EXPECT_EQ(display->SubscriptionCount(), 2u);
    actor->SetHealth(40);
    EXPECT_FLOAT_EQ(Alpha(display), 0.6f);
    // The fraction has to follow the maximum too: 40 of 80 gives 1 - 0.5 = 0.5, where the old
    // maximum would leave 0.6.
    actor->InitializeHealth(40, 80);
    EXPECT_FLOAT_EQ(Alpha(display), 0.5f);

    display->SetEnabled(false);
    EXPECT_EQ(display->SubscriptionCount(), 0u);
    actor->SetHealth(80);
    EXPECT_FLOAT_EQ(Alpha(display), 0.5f) << "a disabled display does not redraw";
    // Enabling redraws at once from the current health, so the change to 80 of 80 made while
    // disabled now shows as alpha 0.
    display->SetEnabled(true);
    EXPECT_EQ(display->SubscriptionCount(), 2u);
    EXPECT_FLOAT_EQ(Alpha(display), 0.0f);
}

TEST_F(HealthDisplayTest, WithoutAReferenceFollowsTheCurrentVehicle) {
    PlayerCar::instance().SetValue(Vehicle(50, 100));
    auto display = Display({});
    EXPECT_FLOAT_EQ(Alpha(display), 0.5f);

    auto next = Vehicle(10, 100);
    PlayerCar::instance().SetValue(next);
    EXPECT_FLOAT_EQ(Alpha(display), 0.9f);
    EXPECT_EQ(display->SubscriptionCount(), 2u) << "the first vehicle's subscriptions ended";
    // The display writes the vehicle's health into its own reference field, so the field is no
    // longer empty after following a vehicle.
    EXPECT_EQ(display->healthReference, next->gameObject().GetComponent<HealthSystemComponent>());

    PlayerCar::instance().SetValue({});
    EXPECT_FLOAT_EQ(Alpha(display), 0.9f) << "no vehicle keeps the last one";
}

TEST_F(HealthDisplayTest, MissingImageOrVehicleHealthIsLogged) {
    auto actor = Actor(50, 100);
    auto display = Display(actor);
    // The image is removed after enabling, so the error comes from the redraw that the next health
    // change causes.
    display->image = {};
    actor->SetHealth(20);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "has no image"));

    // This vehicle has no health component, which makes the display fail at the lookup and not at
    // the drawing.
    auto bare = GameObject::Create("Bare");
    bare->SetActive(false);
    PlayerCar::instance().SetValue(bare->AddComponent<PlayerCar>());
    Display({});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "has no health system to show"));
}

} // namespace
} // namespace rr::gameplay
