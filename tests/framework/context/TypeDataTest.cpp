/*
 * Checks a context that keeps one replaying slot per type: publishing stores a value and notifies
 * subscribers, and releasing completes them and leaves the context empty but usable. The Seen
 * helper records what one subscription receives, so tests can compare early, late and stale
 * subscribers. The last test covers the entity context built on the same behaviour, including its
 * trip through the class pool.
 */
#include "framework/context/TypeData.h"

#include "framework/context/EntityContext.h"
#include "framework/pools/ClassPool.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rr::framework {
namespace {

struct ScoreMessage {
    int score = 0;
    // Lets the tests compare a whole message with a default one.
    bool operator==(const ScoreMessage&) const = default;
};

class IMapData {
public:
    virtual ~IMapData() = default;
};
// Paired with its interface to show that one object can be stored under either type.
class MapData final : public IMapData {};

// Records the values and the completion of one subscription.
struct Seen {
    std::vector<int> values;
    int completions = 0;

    // The callbacks capture this object, so it has to outlive any delivery. Tests drop the
    // returned handle and still receive values, so dropping it does not unsubscribe.
    platform::rx::DisposablePtr Follow(ITypeData& data) {
        return data.Receive<ScoreMessage>().Subscribe(
            [this](const ScoreMessage& m) { values.push_back(m.score); }, [](std::exception_ptr) {},
            [this] { ++completions; });
    }
};

TEST(TypeDataTest, SlotsReplayTheLatestValueAndNotifyEveryPublish) {
    TypeData data;
    Seen early, late;
    early.Follow(data);
    EXPECT_TRUE(early.values.empty());
    data.Publish(ScoreMessage{1});
    // An equal value published again is still delivered; nothing filters out repeats.
    data.Publish(ScoreMessage{1});
    late.Follow(data);
    data.Publish(ScoreMessage{2});
    EXPECT_EQ(early.values, (std::vector<int>{1, 1, 2}));
    // The late subscriber gets only the latest stored value, a single 1 rather than both, and then
    // the 2.
    EXPECT_EQ(late.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(data.Get<ScoreMessage>().score, 2);
}

TEST(TypeDataTest, GetOnAnEmptyContextGivesTheDefaultAndMakesTheSlot) {
    TypeData data;
    EXPECT_EQ(data.Get<ScoreMessage>(), ScoreMessage{});
    EXPECT_EQ(data.Get<std::shared_ptr<IMapData>>(), nullptr);
    EXPECT_EQ(data.Get<int>(), 0);
    // The slot Get made is the one Receive hands out.
    auto slot = data.Receive<int>().AsShared();
    EXPECT_EQ(data.Receive<int>().AsShared(), slot);
}

TEST(TypeDataTest, ValuesAreKeyedByTheStaticTypeNamedAtTheCall) {
    TypeData data;
    auto map = std::make_shared<MapData>();
    // Naming the type files the value under the interface, so a lookup by the concrete class finds
    // nothing.
    data.Publish<std::shared_ptr<IMapData>>(map);
    EXPECT_EQ(data.Get<std::shared_ptr<IMapData>>(), map);
    EXPECT_EQ(data.Get<std::shared_ptr<MapData>>(), nullptr);

    TypeData other;
    // Here the type is deduced from the argument, so the value is filed under the concrete class
    // and the interface lookup is the empty one.
    other.Publish(map);
    EXPECT_EQ(other.Get<std::shared_ptr<MapData>>(), map);
    EXPECT_EQ(other.Get<std::shared_ptr<IMapData>>(), nullptr);

    // Records are stored by value.
    ScoreMessage message{7};
    data.Publish(message);
    message.score = 8;
    EXPECT_EQ(data.Get<ScoreMessage>().score, 7);
}

TEST(TypeDataTest, ReleaseCompletesSubscribersAndLeavesAFreshContext) {
    TypeData data;
    Seen before, after;
    before.Follow(data);
    data.Publish(ScoreMessage{1});
    auto oldStream = data.Receive<ScoreMessage>();

    data.Release();
    EXPECT_EQ(before.completions, 1);
    EXPECT_EQ(data.Get<ScoreMessage>(), ScoreMessage{});

    after.Follow(data);
    data.Publish(ScoreMessage{2});
    // The first subscriber was completed by the release, so the 2 published afterwards reaches
    // only the new one.
    EXPECT_EQ(before.values, (std::vector<int>{1}));
    EXPECT_EQ(after.values, (std::vector<int>{2}));

    // A stream taken before the release is the old, released slot: it never delivers again.
    Seen stale;
    oldStream.Subscribe([&](const ScoreMessage& m) { stale.values.push_back(m.score); });
    EXPECT_TRUE(stale.values.empty());

    // Releasing twice, or an empty context, does nothing more.
    data.Release();
    data.Release();
    EXPECT_EQ(before.completions, 1);
    // The first of the two releases completed this subscriber, and the second found nothing left
    // to complete.
    EXPECT_EQ(after.completions, 1);
    TypeData empty;
    empty.CleanUp();
}

TEST(TypeDataTest, ASubscriberMayReleaseOrPublishWhileTheContextIsReleased) {
    TypeData data;
    // Creates the int slot, whose completion callback below calls back into the context in the
    // middle of its release.
    data.Publish(1);
    data.Receive<int>().Subscribe([](int) {}, [](std::exception_ptr) {},
                                  [&] {
                                      data.Publish(ScoreMessage{5});
                                      data.Release();
                                  });
    data.Publish(ScoreMessage{4});
    data.Release();
    // Neither the 4 stored beforehand nor the 5 published from inside the callback is left after
    // the release.
    EXPECT_EQ(data.Get<ScoreMessage>(), ScoreMessage{});
}

TEST(EntityContextTest, CleanUpEndsTheValuesAndDisposePoolsTheContext) {
    auto context = std::make_shared<EntityContext>();
    Seen seen;
    seen.Follow(*context);
    context->Publish(ScoreMessage{3});
    context->CleanUp();
    EXPECT_EQ(seen.completions, 1);
    EXPECT_EQ(context->Get<ScoreMessage>(), ScoreMessage{});

    context->Publish(ScoreMessage{4});
    // A raw pointer records the identity without holding a reference while the context passes
    // through the pool.
    EntityContext* before = context.get();
    context->Dispose();
    context.reset();
    auto pooled = ClassPool::SpawnExists<EntityContext>();
    ASSERT_EQ(pooled.get(), before);
    // The 4 published just before disposal must not reach the next user of the pooled object.
    EXPECT_EQ(pooled->Get<ScoreMessage>(), ScoreMessage{});
    pooled->Publish(ScoreMessage{5});
    EXPECT_EQ(pooled->Get<ScoreMessage>().score, 5);
    // Read through the interface the context is handed around as.
    IContext& asContext = *pooled;
    EXPECT_EQ(asContext.Get<ScoreMessage>().score, 5);
}

} // namespace
} // namespace rr::framework
