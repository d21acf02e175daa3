/*
 * Checks three scene helpers: layer mask membership, random vectors within a box or radius, and a
 * relay that turns trigger and collision hooks into event streams. The first two are plain
 * functions, tested with a table and with fixed seeds. For the relay, a fixture subscribes
 * recorders, dispatches the engine hooks directly instead of simulating contacts, and compares
 * what was recorded.
 */
#include "gameplay/helpers/EngineExtensions.h"
#include "gameplay/helpers/RXColliderCallbacksSender.h"
#include "gameplay/helpers/RandomVector.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookDispatch.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::HookDispatch;
using platform::Ref;

TEST(LayerCheckTest, MembershipWrapsTheLayerModulo32) {
    struct Case {
        std::int32_t mask;
        int layer;
        bool expected;
    };
    // Layer 35 wraps to bit 3 and layer -1 to bit 31, which is the sign bit of the 32-bit mask, so
    // negative masks are covered too. 0b1010 has bits 1 and 3 set, so layer 2 is out.
    const Case cases[] = {
        {0, 0, false},      {1, 0, true},        {1 << 20, 20, true}, {1 << 20, 21, false},
        {-1, 31, true},     {1 << 31, 31, true}, {1 << 3, 35, true},  {0b1010, 1, true},
        {0b1010, 2, false}, {1 << 31, -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EngineExtensions::LayerCheck(c.mask, c.layer), c.expected)
            << c.mask << " layer " << c.layer;
}

TEST(RandomVectorTest, StaysInsideItsBoxAndRadius) {
    platform::Random::SetSeed(7);
    for (int i = 0; i < 200; ++i) {
        // Each argument is a half extent: 2 allows y from -2 to 2, and 0 pins z to exactly 0. The
        // radius checks leave 1e-4 for rounding in the length.
        const auto box = RandomVector::V3Box({1.0f, 2.0f, 0.0f});
        EXPECT_LE(std::abs(box.x), 1.0f);
        EXPECT_LE(std::abs(box.y), 2.0f);
        EXPECT_EQ(box.z, 0.0f);
        EXPECT_LE(RandomVector::V3Radius(3.0f).magnitude(), 3.0f + 1e-4f);
        const auto flat = RandomVector::V2Box({0.5f, 4.0f});
        EXPECT_LE(std::abs(flat.x), 0.5f);
        EXPECT_LE(std::abs(flat.y), 4.0f);
        EXPECT_LE(RandomVector::V2Radius(2.0f).magnitude(), 2.0f + 1e-4f);
    }
}

TEST(RandomVectorTest, DrawsXThenYThenZFromTheSharedSource) {
    platform::Random::SetSeed(11);
    const auto v = RandomVector::V3Box({1.0f, 1.0f, 1.0f});
    // Seeding again restarts the same sequence, so the draws by hand must match exactly and a
    // changed axis order would fail. They are separate statements because C++ leaves the
    // evaluation order of function arguments open.
    platform::Random::SetSeed(11);
    auto& random = platform::Random::Default();
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

class ColliderCallbacksSenderTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        relayObject = GameObject::Create("Relay");
        relay = relayObject->AddComponent<RXColliderCallbacksSender>();
        otherObject = GameObject::Create("Other");
        otherObject->SetLayer(20);
        other = otherObject->AddComponent<platform::BoxCollider>();
    }

    // Puts all three streams into one list, so the order across streams can be compared too.
    // Calling it again without disposing would record each event twice.
    void Record() {
        auto name = [](const RXColliderCallbacksSender::ColliderRef& c) {
            return c ? c->gameObject().name() : std::string("<none>");
        };
        subscriptions.push_back(relay->UnitedOnColliderEnterCallback.Subscribe(
            [this, name](const RXColliderCallbacksSender::ColliderRef& c) {
                events.push_back("enter " + name(c));
            }));
        subscriptions.push_back(relay->UnitedOnColliderStayCallback.Subscribe(
            [this, name](const RXColliderCallbacksSender::ColliderRef& c) {
                events.push_back("stay " + name(c));
            }));
        subscriptions.push_back(relay->UnitedOnColliderExitCallback.Subscribe(
            [this, name](const RXColliderCallbacksSender::ColliderRef& c) {
                events.push_back("exit " + name(c));
            }));
    }

    // Sends each phase as a trigger and then as a collision, both with the same other collider, so
    // a relay that lets them through yields six united events.
    void SendAll() {
        const platform::Collision collision(other, {}, {});
        HookDispatch::TriggerEnter(*relayObject, *other);
        HookDispatch::CollisionEnter(*relayObject, collision);
        HookDispatch::TriggerStay(*relayObject, *other);
        HookDispatch::CollisionStay(*relayObject, collision);
        HookDispatch::TriggerExit(*relayObject, *other);
        HookDispatch::CollisionExit(*relayObject, collision);
    }

    Ref<GameObject> relayObject;
    Ref<RXColliderCallbacksSender> relay;
    Ref<GameObject> otherObject;
    Ref<platform::BoxCollider> other;
    std::vector<std::string> events;
    std::vector<platform::rx::DisposablePtr> subscriptions;
};

TEST_F(ColliderCallbacksSenderTest, UnitesTriggersAndCollisionsAsTheOtherPartysCollider) {
    ASSERT_TRUE(relay->IsInitialized()); // woken with its object
    Record();
    SendAll();
    EXPECT_EQ(events, (std::vector<std::string>{"enter Other", "enter Other", "stay Other", "stay Other",
                                                "exit Other", "exit Other"}));
}

TEST_F(ColliderCallbacksSenderTest, LayerFilterPassesOnlyMaskedLayers) {
    struct Case {
        bool check;
        std::int32_t mask;
        bool passes;
    };
    // The first case has an empty mask but the check is off, so everything passes; with the check
    // on, the same mask blocks everything.
    for (const Case c : {Case{false, 0, true}, Case{true, 0, false}, Case{true, 1 << 20, true},
                         Case{true, 1 << 19, false}}) {
        events.clear();
        relay->useLayerMaskCheck = c.check;
        relay->layerMask = c.mask;
        int triggers = 0, collisions = 0;
        subscriptions.push_back(relay->OnTriggerEnterCallback.Subscribe([&] { ++triggers; }));
        subscriptions.push_back(relay->OnCollisionExitCallback.Subscribe([&] { ++collisions; }));
        Record();
        SendAll();
        EXPECT_EQ(events.size(), c.passes ? 6u : 0u) << c.check << " " << c.mask;
        EXPECT_EQ(triggers, c.passes ? 1 : 0);
        EXPECT_EQ(collisions, c.passes ? 1 : 0);
        // The counters are locals of this pass, captured by reference, so their subscriptions have
        // to end with it. Recorders left over would also push the next passing case above 6
        // events.
        for (auto& s : subscriptions)
            s->Dispose();
        subscriptions.clear();
    }
}

TEST_F(ColliderCallbacksSenderTest, SecondInitializeKeepsTheSameStreams) {
    // Held across the second Initialize, so that a new stream could not reuse an old address and
    // compare equal. A replaced stream would leave earlier subscribers listening to the old one.
    const auto enter = relay->UnitedOnColliderEnterCallback.AsShared();
    const auto exit = relay->UnitedOnColliderExitCallback.AsShared();
    relay->Initialize();
    EXPECT_EQ(relay->UnitedOnColliderEnterCallback.AsShared(), enter);
    EXPECT_EQ(relay->UnitedOnColliderExitCallback.AsShared(), exit);
}

} // namespace
} // namespace rr::gameplay
