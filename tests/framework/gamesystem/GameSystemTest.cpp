/*
 * Checks how controllers, scene components and state roots tie their clean-up to a lifetime that
 * ends exactly once, whether by disposal or by destruction of the game object. Binders attached to
 * a root register their work on its lifetime, and a shared log records the order in which that
 * work is undone. The order matters: clean-up actions run newest first, and disposables follow,
 * also newest first. A last test checks that an entity component keeps handing out the same
 * context.
 */
#include "framework/context/EntityComponent.h"
#include "framework/gamesystem/GameComponentController.h"
#include "framework/gamesystem/GameController.h"
#include "framework/gamesystem/GameStateComponent.h"
#include "framework/gamesystem/IBinder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/rx/Disposable.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rr::framework {
namespace {

using platform::GameObject;
using platform::Ref;

class TestSceneService final : public GameComponentController {
    RR_COMPONENT(TestSceneService)
};

class TestStateRoot : public GameStateComponent {
    RR_COMPONENT(TestStateRoot)

public:
    // Exposes the inherited list so that tests and binders can count its entries.
    const std::vector<std::shared_ptr<IBinder>>& Binders() const { return binders; }
};

// A root with a wake step of its own: its binder list is never cleared.
class TestOwnWakeRoot final : public GameStateComponent {
    RR_COMPONENT(TestOwnWakeRoot)

public:
    const std::vector<std::shared_ptr<IBinder>>& Binders() const { return binders; }

protected:
    // Left empty on purpose: the inherited wake step is what registers the clearing of the binder
    // list, and skipping it keeps the list filled after disposal.
    void Awake() override {}
};

// Registers one clean-up and one disposable per Bind, each writing to the shared log, and reports
// how many binders its root holds while its clean-up runs.
class RecordingBinder final : public IBinder {
public:
    // The root is optional; without one, the clean-up line carries no binder count.
    RecordingBinder(std::string name, std::vector<std::string>& log, const TestStateRoot* root = nullptr)
        : name_(std::move(name)), log_(log), root_(root) {}

    void Bind(const std::shared_ptr<ILifeTime>& lifeTime) override {
        ++binds;
        // Registered before the clean-up action, yet logged after it, because a lifetime runs its
        // clean-up actions ahead of its disposables. Both callbacks capture this binder, so it
        // must stay alive until the lifetime ends.
        lifeTime->AddDispose(
            platform::rx::Disposable::Create([this] { log_.push_back(name_ + " disposed"); }));
        lifeTime->AddCleanUpAction([this] {
            // The count is read when the clean-up runs, not when the binder is attached, so it
            // shows whether the list has been cleared by then.
            log_.push_back(name_ + " cleaned" +
                           (root_ ? " with " + std::to_string(root_->Binders().size()) + " binders" : ""));
        });
    }

    int binds = 0;

private:
    std::string name_;
    std::vector<std::string>& log_;
    const TestStateRoot* root_;
};

class GameSystemTest : public test::EngineFixture {};

TEST_F(GameSystemTest, DisposingAControllerEndsItsLifetimeOnce) {
    auto controller = std::make_shared<GameController>();
    int runs = 0;
    const auto& lifeTime = controller->LifeTime();
    lifeTime->AddCleanUpAction([&] { ++runs; });
    controller->Dispose();
    // The second call must find the lifetime already ended and leave the count at 1.
    controller->Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(controller->LifeTime()->IsTerminated());
    EXPECT_EQ(controller->LifeTime(), lifeTime);
}

TEST_F(GameSystemTest, DestroyingAComponentControllerDisposesItOnce) {
    enum class End { Destroy, DestroyImmediate, DisposeThenDestroy };
    // Three routes to the same end: deferred destruction, immediate destruction, and an explicit
    // disposal followed by destruction. Each must run the clean-up once.
    for (End end : {End::Destroy, End::DestroyImmediate, End::DisposeThenDestroy}) {
        auto object = GameObject::Create("services");
        Ref<TestSceneService> service = object->AddComponent<TestSceneService>();
        int runs = 0;
        service->LifeTime()->AddCleanUpAction([&] { ++runs; });
        // A copy of the shared pointer keeps the lifetime readable after the component that owned
        // it is gone.
        std::shared_ptr<ILifeTime> lifeTime = service->LifeTime();
        switch (end) {
        case End::Destroy:
            platform::Destroy(object);
            EXPECT_EQ(runs, 0); // at the end of the frame
            StepFrames(1);
            break;
        case End::DestroyImmediate:
            platform::DestroyImmediate(object);
            break;
        case End::DisposeThenDestroy:
            service->Dispose();
            // Destruction disposes the component too, so this is a second disposal and must not
            // run the action again.
            platform::DestroyImmediate(object);
            break;
        }
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(lifeTime->IsTerminated());
    }
}

TEST_F(GameSystemTest, AddBinderBindsAtOnceAndDestroyEndsTheBindingsNewestFirst) {
    std::vector<std::string> log;
    auto object = GameObject::Create("root");
    Ref<TestStateRoot> root = object->AddComponent<TestStateRoot>();
    auto first = std::make_shared<RecordingBinder>("first", log, root.get());
    auto second = std::make_shared<RecordingBinder>("second", log, root.get());

    // The root is already awake, so its own list-clearing action is on the lifetime before any
    // binder's.
    root->AddBinder(first);
    EXPECT_EQ(first->binds, 1);
    EXPECT_EQ(root->Binders().back(), first);
    root->AddBinder(second);
    // Adding the same binder again is not filtered out: it binds a second time and takes another
    // entry, giving 1 + 2 = 3.
    root->AddBinder(second);
    EXPECT_EQ(second->binds, 2);
    EXPECT_EQ(root->Binders().size(), 3u);

    platform::DestroyImmediate(object);
    // Binder clean-ups run before the list is cleared (registered at wake, so older), then the
    // binders' disposables, newest first.
    EXPECT_EQ(log, (std::vector<std::string>{"second cleaned with 3 binders", "second cleaned with 3 binders",
                                             "first cleaned with 3 binders", "second disposed",
                                             "second disposed", "first disposed"}));
}

TEST_F(GameSystemTest, ARootWithItsOwnWakeKeepsItsBindersButTheirBindingsEnd) {
    std::vector<std::string> log;
    auto object = GameObject::Create("manager");
    Ref<TestOwnWakeRoot> root = object->AddComponent<TestOwnWakeRoot>();
    auto binder = std::make_shared<RecordingBinder>("binder", log);
    root->AddBinder(binder);
    // A null binder is reported in the log and not added, so the list still holds one entry below.
    root->AddBinder(nullptr);
    // The explicit this is needed because the local log vector hides the fixture's log capture.
    EXPECT_TRUE(this->log.Contains("binder is missing"));
    root->Dispose();
    // Disposal leaves the list alone here, while the work the binder registered is still undone.
    EXPECT_EQ(root->Binders().size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"binder cleaned", "binder disposed"}));
}

TEST_F(GameSystemTest, AnEntityComponentOwnsOneContext) {
    auto object = GameObject::Create("entity");
    auto entity = object->AddComponent<EntityComponent>();
    auto context = entity->Context();
    context->Publish(42);
    // Asking again must give the same object, or the value published through the first handle
    // would be lost to later callers.
    EXPECT_EQ(entity->Context(), context);
    EXPECT_EQ(entity->Context()->Get<int>(), 42);
}

} // namespace
} // namespace rr::framework
