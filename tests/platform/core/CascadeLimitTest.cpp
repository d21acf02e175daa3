// The engine's one limit on work that makes more work of its own kind, and the warning it logs.
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace rr::platform {
namespace {

// Its Start adds the next link of the chain until `length` links exist.
class StartChain : public Behaviour {
    RR_COMPONENT(StartChain)

public:
    // Shared by all links, because each is a separate component. It outlives a test, so each test
    // that uses it clears it first.
    static std::vector<int>& Started() {
        static std::vector<int> started;
        return started;
    }
    int index = 0;
    int length = 0;

protected:
    // With a length of 3 the links record 0, 1 and 2, and the last adds nothing. Index and length
    // are set after `AddComponent`, which works because the new link's Start runs later and not
    // inside that call.
    void Start() override {
        Started().push_back(index);
        if (index + 1 < length) {
            auto next = GameObject::Create("link")->AddComponent<StartChain>();
            next->index = index + 1;
            next->length = length;
        }
    }
};

// Its OnDestroy destroys the next link at the end of the frame.
class DestroyChain : public Behaviour {
    RR_COMPONENT(DestroyChain)

public:
    Ref<GameObject> next;

protected:
    // The last link's `next` is never set, so this also runs with an empty reference.
    void OnDestroy() override { Destroy(next); }
};

// Its OnDestroy makes another of its kind in the active scene, without end.
class Respawner : public Behaviour {
    RR_COMPONENT(Respawner)

public:
    // Counts OnDestroy calls, not living objects; the tests set it back to 0 as it is shared by
    // the whole process.
    static int& Spawned() {
        static int spawned = 0;
        return spawned;
    }

protected:
    void OnDestroy() override {
        ++Spawned();
        GameObject::Create("respawned")->AddComponent<Respawner>();
    }
};

class CascadeLimitTest : public test::EngineFixture {
protected:
    // One warning must contain both the kind of work and the name of the limit, so that whoever
    // reads the log can find the constant.
    bool Warned(std::string_view what) const {
        for (const auto& line : log.Lines()) {
            if (line.level == LogLevel::Warning && line.text.find(what) != std::string::npos &&
                line.text.find("kCascadeRoundLimit") != std::string::npos)
                return true;
        }
        return false;
    }
};

TEST_F(CascadeLimitTest, StartsBeyondTheLimitAreLoggedAndRunInTheNextStartPass) {
    StartChain::Started().clear();
    // Four links more than one start pass may take, so the chain must spill over into a later
    // pass.
    constexpr int kLength = kCascadeRoundLimit + 4;
    auto first = GameObject::Create("link")->AddComponent<StartChain>();
    first->length = kLength;
    Engine::Frame();
    EXPECT_TRUE(Warned("Start"));
    // A single frame was run, so reaching the full length shows that the surplus was put off and
    // not lost.
    ASSERT_EQ(StartChain::Started().size(), static_cast<std::size_t>(kLength))
        << "the rest started in the frame's later start passes";
    for (int i = 0; i < kLength; ++i)
        EXPECT_EQ(StartChain::Started()[static_cast<std::size_t>(i)], i);
}

TEST_F(CascadeLimitTest, AShortChainOfStartsLogsNothing) {
    StartChain::Started().clear();
    auto first = GameObject::Create("link")->AddComponent<StartChain>();
    // Exactly at the limit: the last permitted round must not count as an overrun.
    first->length = kCascadeRoundLimit;
    StepFrames(1);
    EXPECT_EQ(StartChain::Started().size(), static_cast<std::size_t>(kCascadeRoundLimit));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(CascadeLimitTest, DeferredDestructionBeyondTheLimitIsLoggedAndFinishesNextFrame) {
    constexpr int kLength = kCascadeRoundLimit + 3;
    std::vector<Ref<GameObject>> links;
    for (int i = 0; i < kLength; ++i)
        links.push_back(GameObject::Create("link"));
    for (int i = 0; i < kLength; ++i) {
        auto chain = links[static_cast<std::size_t>(i)]->AddComponent<DestroyChain>();
        if (i + 1 < kLength) chain->next = links[static_cast<std::size_t>(i + 1)];
    }
    // Only the first link is destroyed here; each of the others is destroyed by the OnDestroy of
    // the one before it.
    Destroy(links.front());
    StepFrames(1);
    EXPECT_TRUE(Warned("deferred destruction"));
    int alive = 0;
    for (const auto& link : links)
        alive += link ? 1 : 0;
    // One link goes per round. The chain is three longer than the limit, so three are left for the
    // next frame.
    EXPECT_EQ(alive, kLength - kCascadeRoundLimit);
    StepFrames(1);
    for (const auto& link : links)
        EXPECT_FALSE(link);
}

TEST_F(CascadeLimitTest, ResetThatKeepsMakingObjectsStopsAtTheLimitAndLeavesAnEmptyWorld) {
    Respawner::Spawned() = 0;
    GameObject::Create("first")->AddComponent<Respawner>();
    Engine::Reset();
    EXPECT_TRUE(Warned("Reset"));
    // Each counted OnDestroy made another object, so one is always left over when the limit is
    // hit. It is removed without its OnDestroy, which is why the count stops exactly here.
    EXPECT_EQ(Respawner::Spawned(), kCascadeRoundLimit);
    EXPECT_FALSE(GameObject::Find("respawned")) << "the leftovers went without their hooks";
}

TEST_F(CascadeLimitTest, UnloadingASceneThatKeepsMakingObjectsStopsAtTheLimit) {
    Respawner::Spawned() = 0;
    // The scene text names the component by its type, so this string must match the class
    // registered through `RR_COMPONENT`.
    SceneManager::RegisterSceneJson(
        "CascadeLimit_Respawning",
        R"({"objects": [{"name": "first", "components": [{"type": "Respawner"}]}]})");
    auto scene = SceneManager::LoadScene("CascadeLimit_Respawning", LoadSceneMode::Additive);
    // New objects go to the active scene. Without this the respawned ones would land outside the
    // scene being unloaded, and the unload would meet no endless chain.
    ASSERT_TRUE(SceneManager::SetActiveScene(scene));
    StepFrames(1);
    SceneManager::UnloadSceneAsync(scene);
    // The unload is asynchronous and needs frames to be carried out.
    StepFrames(2);
    EXPECT_TRUE(Warned("unloading scene 'CascadeLimit_Respawning'"));
    EXPECT_EQ(Respawner::Spawned(), kCascadeRoundLimit);
    EXPECT_FALSE(GameObject::Find("respawned"));
}

} // namespace
} // namespace rr::platform
