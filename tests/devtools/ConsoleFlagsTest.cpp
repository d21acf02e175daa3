/*
 * Tests how a console controller turns two reactive flags and the editor setting into a visible
 * window and a list of actions. Build makes a controller without services and hands it the
 * fixture's own flags, so a test steers it by setting values before or after that call. The
 * outcome is read from the window object, the log and the console's static registry of actions and
 * variables. That registry is separate from the controller, which is why the tests also check what
 * remains in it once the controller is destroyed or built again.
 */
#include "devtools/console/GameConsoleController.h"
#include "platform/console/DevConsole.h"
#include "platform/console/DevConsoleWindow.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/rx/ReactiveProperty.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::devtools {
namespace {

using platform::DevConsole;

// The lists are compared element by element, so the order counts as well: an action added or moved
// in the controller has to be added or moved here.
const std::vector<std::string> kAllActions = {"Kill the player",  "Win level",         "Clear all Prefs",
                                              "Show Rewarded",    "Show Interstitial", "Add Resources",
                                              "Apply Immortal Mode", "Load Level",     "Complete Levels"};

// A console controller on its own, with no services: only the two flags and the window matter.
class ConsoleFlagsTest : public test::EngineFixture {
protected:
    void Build(bool editor) {
        platform::Application::SetEditor(editor);
        auto root = platform::GameObject::Create("Console Root");
        auto window = platform::GameObject::Create("Window");
        window->transform().SetParent(&root->transform());
        windowObject = window;
        window->AddComponent<platform::DevConsoleWindow>();
        controller = root->AddComponent<GameConsoleController>();
        // The window is assigned before Initialize, which applies the flags to it straight away.
        controller->console = window->GetComponent<platform::DevConsoleWindow>();
        controller->Initialize(nullptr, nullptr, nullptr, nullptr, nullptr, enabled, cheats);
    }

    platform::rx::ReactiveProperty<bool> enabled{false};
    platform::rx::ReactiveProperty<bool> cheats{false};
    platform::Ref<platform::GameObject> windowObject;
    platform::Ref<GameConsoleController> controller;
};

TEST_F(ConsoleFlagsTest, TheTwoFlagsAndTheEditorDecideWindowAndActions) {
    struct Case {
        bool console, cheats, editor, shown, offered;
    };
    // The console flag alone shows an empty window and the cheat flag alone does nothing. The last
    // case has both flags off, and the editor still gives the window and the actions.
    const Case cases[] = {
        {false, false, false, false, false}, {false, true, false, false, false}, {true, false, false, true, false},
        {true, true, false, true, true},     {false, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "console " << c.console << " cheats " << c.cheats << " editor " << c.editor);
        // This renews the engine but not the fixture object, so the flags keep the previous case's
        // values. They are set again before Build for the controller to start from them.
        TearDown();
        SetUp();
        log.Clear();
        enabled.SetValue(c.console);
        cheats.SetValue(c.cheats);
        Build(c.editor);
        EXPECT_EQ(windowObject->activeSelf(), c.shown);
        // The log spells the status with a capital letter, so the expected text is built by hand.
        EXPECT_TRUE(log.Contains(std::string("GAME CONSOLE STATUS ") + (c.shown ? "True" : "False")));
        EXPECT_EQ(DevConsole::ActionNames(), c.offered ? kAllActions : std::vector<std::string>{});
    }
}

TEST_F(ConsoleFlagsTest, CheatsComeAndGoWithTheirFlagWhileTheConsoleShows) {
    enabled.SetValue(true);
    Build(false);
    EXPECT_TRUE(windowObject->activeSelf());
    EXPECT_TRUE(DevConsole::ActionNames().empty());

    cheats.SetValue(true);
    // No frame is stepped in this test: the flags have to take effect inside SetValue.
    EXPECT_EQ(DevConsole::ActionNames(), kAllActions);
    cheats.SetValue(false);
    EXPECT_TRUE(DevConsole::ActionNames().empty());

    // The console switched off takes the actions with it, whatever the cheat flag says.
    cheats.SetValue(true);
    enabled.SetValue(false);
    EXPECT_FALSE(windowObject->activeSelf());
    EXPECT_TRUE(DevConsole::ActionNames().empty());
    EXPECT_TRUE(log.Contains("GAME CONSOLE STATUS False"));
}

TEST_F(ConsoleFlagsTest, TheActionsLeaveTheConsoleWithTheController) {
    enabled.SetValue(true);
    cheats.SetValue(true);
    Build(false);
    // Shows that the actions were registered, so that the empty list below can be put down to the
    // destruction.
    ASSERT_EQ(DevConsole::ActionNames().size(), kAllActions.size());
    // The console component sits on the root and the window is its child, so both go at once.
    platform::DestroyImmediate(platform::Ref<platform::GameObject>(&controller->gameObject()));
    EXPECT_TRUE(DevConsole::ActionNames().empty());
    // The flags no longer reach a destroyed controller.
    enabled.SetValue(false);
    // With cheats still on, switching the console back on would bring the actions back if the
    // controller were listening.
    enabled.SetValue(true);
    EXPECT_TRUE(DevConsole::ActionNames().empty());
}

TEST_F(ConsoleFlagsTest, TheVariablesHaveTheirDefaultsAndKeepTheTestersValues) {
    Build(true);
    EXPECT_EQ(DevConsole::GetInt("Additional Resources"), 100);
    // The fallback arguments -7 and true differ from the expected results, so 0 and false have to
    // come from the declared variables and not from a missing name.
    EXPECT_EQ(DevConsole::GetInt("Level", -7), 0);
    EXPECT_FALSE(DevConsole::GetBool("Immortal Mode", true));
    EXPECT_EQ(DevConsole::SetFromText("Additional Resources", "250"), DevConsole::SetResult::Set);
    // A second controller declares them again; the tester's value stays.
    Build(true);
    EXPECT_EQ(DevConsole::GetInt("Additional Resources"), 250);
}

} // namespace
} // namespace rr::devtools
