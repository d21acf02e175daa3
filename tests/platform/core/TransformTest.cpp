/*
 * Verifies transform maths and hierarchy: axis conventions, conversion between local and world
 * space, reparenting, sibling order, the change counter and inherited activity. Tests build small
 * trees from bare game objects, set values on one node and read the result on another. Vectors are
 * compared with a tolerance, since rotations pass through floating-point trigonometry.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

class TransformTest : public test::EngineFixture {
protected:
    // The temporary Ref ends with this statement, but the game object lives on without it, so the
    // returned reference stays usable.
    Transform& Make(const char* name) { return GameObject::Create(name)->transform(); }
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, DirectionsFollowTheConventions) {
    struct Case {
        Vector3 euler;
        Vector3 forward;
        Vector3 right;
    };
    // Positive yaw turns forward from +z towards +x, and negative pitch tips it up towards +y.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -90, 0}, {-1, 0, 0}, {0, 0, 1}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        {{-90, 0, 0}, {0, 1, 0}, {1, 0, 0}},
    };
    Transform& t = Make("T");
    for (const Case& c : cases) {
        t.SetEulerAngles(c.euler);
        ExpectNear(t.forward(), c.forward);
        ExpectNear(t.right(), c.right);
    }
}

TEST_F(TransformTest, WorldPlacementThroughAParentAndBack) {
    Transform& parent = Make("P");
    Transform& child = Make("C");
    parent.SetPosition({1, 2, 3});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    child.SetParent(&parent, false);
    child.SetLocalPosition({1, 0, 0});
    // Local (1, 0, 0) doubles to (2, 0, 0), the quarter turn about y makes it (0, 0, -2), and
    // adding the parent's (1, 2, 3) gives (1, 2, 1).
    ExpectNear(child.position(), {1, 2, 1});
    ExpectNear(parent.TransformPoint({1, 0, 0}), {1, 2, 1});
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    // A vector takes the parent's scale and comes out with length 2, whereas the direction above
    // is only rotated.
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1});

    child.SetPosition({5, 5, 5});
    ExpectNear(child.position(), {5, 5, 5});
    child.SetRotation(Quaternion::Euler(0, -90, 0));
    ExpectNear(child.forward(), {-1, 0, 0});
    // World yaw -90 less the parent's 90 is -180, which is reported as 180.
    ExpectNear(child.localEulerAngles(), {0, 180, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    a.SetPosition({10, 0, 0});
    b.SetPosition({1, 1, 1});
    b.SetParent(&a, true);
    ExpectNear(b.position(), {1, 1, 1});
    // Keeping the world placement means the local x becomes 1 - 10 = -9.
    ExpectNear(b.localPosition(), {-9, 1, 1});
    // With false the local values stay, so (-9, 1, 1) becomes the world position once there is no
    // parent.
    b.SetParent(nullptr, false);
    ExpectNear(b.position(), {-9, 1, 1});
    EXPECT_TRUE(b.parent() == nullptr);

    a.SetParent(&b);
    // A is already below B, so this would close a loop. It is refused with an error and the tree
    // stays as it was.
    b.SetParent(&a);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "own descendant"));
    EXPECT_TRUE(a.parent() == Ref<Transform>(&b));
}

TEST_F(TransformTest, ChildrenKeepSiblingOrder) {
    Transform& p = Make("P");
    Transform& c1 = Make("1");
    Transform& c2 = Make("2");
    Transform& c3 = Make("3");
    for (Transform* c : {&c1, &c2, &c3})
        c->SetParent(&p);
    c3.SetAsFirstSibling();
    // The order goes from 1, 2, 3 to 3, 1, 2 and then to 3, 2, 1, as an index past the end is
    // clamped to the last place.
    c1.SetSiblingIndex(5);
    std::string order;
    for (std::size_t i = 0; i < p.childCount(); ++i)
        order += p.GetChild(i)->gameObject().name();
    EXPECT_EQ(order, "321");
    EXPECT_EQ(c2.GetSiblingIndex(), 1);
    // An index equal to the child count yields an empty reference instead of an error.
    EXPECT_FALSE(p.GetChild(3));
    std::string walk;
    p.ForEachInHierarchy([&](Transform& t) { walk += t.gameObject().name(); });
    // The walk visits a parent before its children and takes the children in sibling order.
    EXPECT_EQ(walk, "P321");
    auto copy = Instantiate(Ref<GameObject>(&p.gameObject()));
    std::string copied;
    for (std::size_t i = 0; i < copy->transform().childCount(); ++i)
        copied += copy->transform().ChildAt(i).gameObject().name();
    // The copy follows sibling order, not the order of creation, which was 1, 2, 3.
    EXPECT_EQ(copied, "321");
}

TEST_F(TransformTest, ChangeCounterGrowsWhenAnAncestorMoves) {
    Transform& p = Make("P");
    Transform& c = Make("C");
    c.SetParent(&p);
    const auto before = c.changeCount();
    p.SetPosition({0, 1, 0});
    // The child's local values did not change, but its world position did, so code that remembers
    // the count can tell that its result is stale.
    EXPECT_GT(c.changeCount(), before);
    const auto still = c.changeCount();
    (void)c.position();
    EXPECT_EQ(c.changeCount(), still) << "reading does not count";
}

TEST_F(TransformTest, LookAtAndDeactivatingAParentReachesChildren) {
    Transform& t = Make("Eye");
    t.LookAt(Vector3{0, 0, -5});
    ExpectNear(t.forward(), {0, 0, -1});
    // The direction to its own position has zero length and gives no heading, so the old rotation
    // must survive.
    t.LookAt(t.position());
    ExpectNear(t.forward(), {0, 0, -1}); // looking at itself leaves it as is

    Transform& child = Make("Child");
    child.SetParent(&t);
    t.gameObject().SetActive(false);
    // The child's own flag stays true; being active in the hierarchy also depends on its
    // ancestors.
    EXPECT_TRUE(child.gameObject().activeSelf());
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    child.SetParent(nullptr);
    EXPECT_TRUE(child.gameObject().activeInHierarchy()) << "leaving an inactive parent activates";
}

} // namespace
} // namespace rr::platform
