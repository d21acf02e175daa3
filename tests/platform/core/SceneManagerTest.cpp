/*
 * Checks scene loading and unloading by recording what happens in one shared list of strings.
 * Marker components append their life cycle calls, and the listeners added in SetUp append load
 * and unload notices, so comparing the list proves the order between objects and scenes. Scenes
 * are registered once for the suite and built afresh at each load. Tests clear the list between
 * phases, since each comparison expects just the events of the last step.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Instantiate.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::platform {
namespace {

// A function-local static lets components and listeners reach the list without a pointer to the
// fixture. It outlives each test, hence the clearing in SetUp.
std::vector<std::string>& Events() {
    static std::vector<std::string> e;
    return e;
}

class Marker : public Behaviour {
    RR_COMPONENT(Marker)

public:
    Ref<Marker> buddy;
    // The string is the key under "fields" in the Level_002 JSON, so the two must change together.
    void DeclareFields(FieldVisitor& f) override { f("buddy", buddy); }

protected:
    // Records the buddy as it is at the moment of waking, which shows whether links were in place
    // by then; an empty one reads as "none".
    void Awake() override { Events().push_back(name() + ":Awake buddy=" + (buddy ? buddy->name() : "none")); }
    void Start() override { Events().push_back(name() + ":Start"); }
    void OnDestroy() override { Events().push_back(name() + ":OnDestroy"); }
};

class SceneManagerTest : public test::EngineFixture {
protected:
    // The order of registration matters: a test loads Level_001 by taking the build index of
    // MainMenu plus one.
    static void SetUpTestSuite() {
        SceneManager::RegisterScene("MainMenu",
                                    [](Scene) { GameObject::Create("Menu")->AddComponent<Marker>(); });
        SceneManager::RegisterScene("Level_001", [](Scene) {
            auto a = GameObject::Create("Car")->AddComponent<Marker>();
            auto b = GameObject::Create("Road")->AddComponent<Marker>();
            a->buddy = b; // set after creation: still seen by Awake, which waits for the whole scene
        });
        // Car refers to Road, which comes later in the list, so the reference can be resolved only
        // once both objects exist.
        SceneManager::RegisterSceneJson("Level_002", R"({"objects": [
            {"name": "Car", "components": [{"type": "Marker", "fields": {"buddy": {"ref": "Road"}}}]},
            {"name": "Road", "components": [{"type": "Marker"}]}]})");
    }
    void SetUp() override {
        EngineFixture::SetUp();
        Events().clear();
        listener = SceneManager::AddSceneLoaded([](Scene s, LoadSceneMode m) {
            Events().push_back("loaded " + s.name() + (m == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::AddSceneUnloaded([](Scene s) { Events().push_back("unloaded " + s.name()); });
    }
    std::vector<std::string> Names() {
        std::vector<std::string> n;
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            n.push_back(SceneManager::GetSceneAt(i).name());
        return n;
    }
    std::uint64_t listener = 0;
};

using Strings = std::vector<std::string>;

TEST_F(SceneManagerTest, SingleAndAdditiveLoadsWakeTheWholeSceneFirst) {
    // Look-up by name sees loaded scenes only, so a registered scene that is not loaded has index
    // -1.
    const int menuIndex = SceneManager::GetSceneByName("MainMenu").buildIndex();
    EXPECT_EQ(menuIndex, -1) << "not loaded yet";
    Scene menu = SceneManager::LoadScene("MainMenu");
    ASSERT_TRUE(menu.IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    EXPECT_EQ(Names(), Strings{"MainMenu"});
    Events().clear();

    Scene level = SceneManager::LoadScene(SceneManager::GetSceneByName("MainMenu").buildIndex() + 1,
                                          LoadSceneMode::Additive);
    EXPECT_EQ(level.name(), "Level_001");
    EXPECT_EQ(Names(), (Strings{"MainMenu", "Level_001"}));
    EXPECT_EQ(SceneManager::GetActiveScene(), menu) << "an additive load leaves the active scene";
    // Both objects wake before the loaded notice, and no Start appears because no frame has run
    // yet.
    EXPECT_EQ(Events(),
              (Strings{"Car:Awake buddy=Road", "Road:Awake buddy=none", "loaded Level_001 additive"}));
    Events().clear();
    StepFrames(1);
    // Menu was loaded earlier but starts in this same frame, the first since its load.
    EXPECT_EQ(Events(), (Strings{"Menu:Start", "Car:Start", "Road:Start"}));

    Events().clear();
    SceneManager::LoadScene("Level_002");
    EXPECT_EQ(Names(), Strings{"Level_002"});
    // A single load clears the old scenes first, in load order, with the objects of Level_001
    // going in reverse order of creation. Only then do the new objects wake. Level_002 comes from
    // JSON yet gives the same wake order and buddy as Level_001.
    EXPECT_EQ(Events(), (Strings{"Menu:OnDestroy", "unloaded MainMenu", "Road:OnDestroy", "Car:OnDestroy",
                                 "unloaded Level_001", "Car:Awake buddy=Road", "Road:Awake buddy=none",
                                 "loaded Level_002 single"}));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere").IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nowhere' is not registered"));
}

TEST_F(SceneManagerTest, KeptObjectsSurviveLoadsAndUnloadCompletesAtTheEndOfTheFrame) {
    SceneManager::LoadScene("MainMenu");
    auto keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // Keeping an object moves it to a scene of its own, which single loads leave alone and
    // sceneCount does not include.
    EXPECT_EQ(keeper->scene(), SceneManager::DontDestroyOnLoadScene());
    SceneManager::LoadScene("Level_001", LoadSceneMode::Additive);
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Nowhere"));

    auto op = SceneManager::UnloadSceneAsync("Level_001");
    ASSERT_TRUE(op);
    bool completed = false;
    // Attached before the frame is stepped, because the unload is only requested so far.
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(GameObject::Find("Car")) << "objects stay until the end of the frame";
    Events().clear();
    StepFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(GameObject::Find("Car"));
    // Only the last entry is compared, as the step may also record what the Markers do on the way.
    EXPECT_EQ(Events().back(), "unloaded Level_001");
    EXPECT_TRUE(keeper);
    // Keeper's scene does not count as a loaded one, so MainMenu is the last and the request gives
    // no operation.
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("MainMenu")) << "the last loaded scene stays";

    auto mover = GameObject::Create("Mover");
    // Moving an object into that scene by hand protects it just as DontDestroyOnLoad does.
    EXPECT_TRUE(SceneManager::MoveGameObjectToScene(mover, SceneManager::DontDestroyOnLoadScene()));
    SceneManager::LoadScene("Level_002");
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(mover);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, ASceneReloadsItselfFromTheUnloadNotice) {
    SceneManager::LoadScene("MainMenu");
    SceneManager::LoadScene("Level_001", LoadSceneMode::Additive);
    // The listener needs its own number to remove itself, but the number exists only after
    // AddSceneUnloaded returns. The shared value is captured first and filled in before any unload
    // can fire.
    auto id = std::make_shared<std::uint64_t>(0);
    *id = SceneManager::AddSceneUnloaded([id](Scene s) {
        // Loads a scene and then removes the running listener, both inside the notice, so the
        // manager must cope with its scenes and listeners changing while it notifies.
        SceneManager::LoadScene(s.buildIndex(), LoadSceneMode::Additive);
        SceneManager::RemoveListener(*id);
    });
    SceneManager::UnloadSceneAsync("Level_001");
    StepFrames(1);
    // Level_001 was unloaded and loaded again within one frame, so the list looks unchanged. The
    // second unload finds no listener and the scene stays away.
    EXPECT_EQ(Names(), (Strings{"MainMenu", "Level_001"}));
    SceneManager::UnloadSceneAsync("Level_001");
    StepFrames(1);
    EXPECT_EQ(Names(), Strings{"MainMenu"}) << "the listener ran once";
}

TEST_F(SceneManagerTest, AsyncLoadCompletesAtTheEndOfTheFrame) {
    auto op = SceneManager::LoadSceneAsync("Level_002", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // The request alone loads nothing; the scene appears when the frame ends.
    EXPECT_FALSE(SceneManager::GetSceneByName("Level_002").IsValid());
    StepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->scene().name(), "Level_002");
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nowhere"));
}

} // namespace
} // namespace rr::platform
