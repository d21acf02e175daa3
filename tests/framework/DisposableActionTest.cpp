/*
 * Checks that a handle runs its callback once per arming, whether it ends by disposal, by nested
 * disposal or by its return to the pool. Initialize arms it, Dispose disarms and runs it, and
 * Release drops the callback unrun. MakeDespawn disposes the handle and puts it back in the pool
 * if a shared pointer holds it.
 */
#include "framework/lifetime/DisposableAction.h"

#include "framework/lifetime/LifeTimeDefinition.h"
#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/pools/ClassPool.h"
#include "framework/pools/ClassPoolItem.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rr::framework {
namespace {

TEST(DisposableActionTest, RunsItsCallbackOnTheFirstDisposalOnly) {
    enum Op { Init, Dispose, Release };
    struct Case {
        std::vector<Op> ops;
        int runs;
        bool disposed;
    };
    // A handle that was never armed counts as disposed. Release leaves an armed one open but
    // without a callback, so a Dispose after it runs nothing.
    const Case cases[] = {
        {{}, 0, true},
        {{Dispose}, 0, true},
        {{Init}, 0, false},
        {{Init, Dispose}, 1, true},
        {{Init, Dispose, Dispose}, 1, true},
        {{Init, Release}, 0, false},
        {{Init, Release, Dispose}, 0, true},
        {{Init, Dispose, Init, Dispose}, 2, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        int runs = 0;
        DisposableAction handle;
        for (Op op : c.ops) {
            if (op == Init)
                handle.Initialize([&] { ++runs; });
            else if (op == Dispose)
                handle.Dispose();
            else
                handle.Release();
        }
        EXPECT_EQ(runs, c.runs) << "case " << i;
        EXPECT_EQ(handle.IsDisposed(), c.disposed) << "case " << i;
    }
}

TEST(DisposableActionTest, DisposalFromInsideItsCallbackDoesNotRunItAgain) {
    auto handle = std::make_shared<DisposableAction>();
    int runs = 0;
    // The callback has to leave the handle before it runs: the nested Dispose then finds nothing,
    // and the new callback is not wiped. Runs go 0, 1, then 1 + 10 = 11.
    handle->Initialize([&] {
        ++runs;
        handle->Dispose();
        // Re-arming from inside the callback is kept.
        handle->Initialize([&] { runs += 10; });
    });
    handle->Dispose();
    EXPECT_EQ(runs, 1);
    handle->Dispose();
    EXPECT_EQ(runs, 11);
}

TEST(DisposableActionTest, PooledHandleIsDisposedOnReturnAndComesBackDisposed) {
    LifeTimeDefinition lifeTime;
    int runs = 0;

    auto handle = ClassPool::Spawn<DisposableAction>();
    handle->Initialize([&] { ++runs; });
    RxLifetimeExtension::AddTo(handle, lifeTime.LifeTime());
    lifeTime.Terminate();
    EXPECT_EQ(runs, 1);

    // The pool is shared by the process, so counts are compared with this starting value.
    const int idle = ClassPoolItem<DisposableAction>::Instance().Count();
    handle->MakeDespawn();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ClassPoolItem<DisposableAction>::Instance().Count(), idle + 1);

    auto again = ClassPool::Spawn<DisposableAction>();
    EXPECT_EQ(again, handle);
    EXPECT_TRUE(again->IsDisposed());

    // Returning a live handle disposes it first.
    again->Initialize([&] { ++runs; });
    again->MakeDespawn();
    EXPECT_EQ(runs, 2);

    // A handle that no shared_ptr holds is only disposed.
    DisposableAction local;
    local.Initialize([&] { ++runs; });
    local.MakeDespawn();
    EXPECT_EQ(runs, 3);
    // The local object added nothing; the one extra entry is the handle returned before it.
    EXPECT_EQ(ClassPoolItem<DisposableAction>::Instance().Count(), idle + 1);
}

} // namespace
} // namespace rr::framework
