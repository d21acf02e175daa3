/*
 * Runs a small countdown asset through the routine runner and checks that its setup happens once
 * while each execution gets its own run. The coroutine writes to a shared trail, which the test
 * reads between frames to see how far it has got.
 */
#include "framework/utils/AssetRoutine.h"

#include "framework/routines/GameRoutineExtension.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rr::framework {
namespace {

struct Trail {
    std::vector<std::string> steps;
};

class CountdownRoutine final : public AssetRoutine<std::shared_ptr<Trail>> {
public:
    std::string_view TypeName() const override { return "CountdownRoutine"; }
    std::shared_ptr<platform::Asset> NewOfSameType() const override {
        return std::make_shared<CountdownRoutine>();
    }

protected:
    void OnInitialize() override { ++initializations; }
    Routine OnExecute(std::shared_ptr<Trail> trail) override { return Countdown(std::move(trail)); }

public:
    int initializations = 0;

private:
    // The trail is taken by value, so the coroutine frame holds its own share and the list stays
    // alive across yields.
    static Routine Countdown(std::shared_ptr<Trail> trail) {
        for (int i = 2; i > 0; --i) {
            trail->steps.push_back(std::to_string(i));
            // Hands control back until a later frame; this is why "1" is missing right after the
            // start.
            co_yield nullptr;
        }
        trail->steps.push_back("go");
    }
};

class AssetRoutineTest : public test::EngineFixture {};

TEST_F(AssetRoutineTest, InitialisesOncePerAssetAndRunsItsWorkToTheEnd) {
    auto asset = std::make_shared<CountdownRoutine>();
    auto first = std::make_shared<Trail>();
    auto second = std::make_shared<Trail>();

    GameRoutineExtension::ExecuteRoutine(asset->Execute(first), RoutineType::Update, true);
    EXPECT_EQ(asset->initializations, 1);
    // The first step ran inside the call above, before a frame passed.
    EXPECT_EQ(first->steps, (std::vector<std::string>{"2"}));
    StepFrames(3);
    EXPECT_EQ(first->steps, (std::vector<std::string>{"2", "1", "go"}));

    // Nothing runs before the first step.
    Routine pending = asset->Execute(second);
    EXPECT_TRUE(second->steps.empty());
    GameRoutineExtension::ExecuteRoutine(std::move(pending));
    StepFrames(4);
    EXPECT_EQ(second->steps, (std::vector<std::string>{"2", "1", "go"}));
    // Still 1 after a second execution of the same asset.
    EXPECT_EQ(asset->initializations, 1);
}

} // namespace
} // namespace rr::framework
