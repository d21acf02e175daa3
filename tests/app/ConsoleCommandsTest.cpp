/*
 * Sends typed lines to the console commands and compares the answers word for word. The fixture
 * puts up a console window and declares two variables, and every test starts from those values.
 * What a line may do depends on shared state: the declared variables, the registered actions and
 * whether the window is active.
 */
#include "app/ConsoleCommands.h"
#include "platform/console/DevConsole.h"
#include "platform/console/DevConsoleWindow.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace rr::app {
namespace {

using platform::DevConsole;

class ConsoleCommandsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        window = platform::GameObject::Create("Console");
        window->AddComponent<platform::DevConsoleWindow>();
        // The starting values 100 and false appear in the expected answers below, so a change here
        // must be made there too.
        DevConsole::DeclareInt("Additional Resources", 100);
        DevConsole::DeclareBool("Immortal Mode", false);
    }
    // Keeps only the text of the answer; a test that needs the quit flag calls Run itself.
    static std::string Answer(const std::string& line) { return ConsoleCommands::Run(line).text; }

    // Held so that a test can switch the window off after SetUp.
    platform::Ref<platform::GameObject> window;
    // Raised by the registered action, which tells an action that ran from one that was merely
    // answered.
    int runs = 0;
};

TEST_F(ConsoleCommandsTest, VariablesAreReadAndSetByNameWithSpaces) {
    // The rows share one console and their order matters: the second sets 250, and the third reads
    // it back through extra spaces.
    struct Case {
        const char* line;
        const char* answer;
    };
    const Case cases[] = {
        {"get Additional Resources", "Additional Resources = 100"},
        {"set Additional Resources 250", "Additional Resources = 250"},
        {"  get   Additional Resources  ", "Additional Resources = 250"},
        {"set Immortal Mode true", "Immortal Mode = true"},
        {"set Immortal Mode 0", "Immortal Mode = false"},
        {"set Immortal Mode maybe", "console: \"maybe\" is not a value of \"Immortal Mode\""},
        {"set Additional Resources 12abc", "console: \"12abc\" is not a value of \"Additional Resources\""},
        {"set Additional Resources 99999999999", "console: \"99999999999\" is not a value of \"Additional Resources\""},
        {"set Gold 5", "console: no variable \"Gold\""},
        {"set Gold", "console: set needs a variable and a value"},
        {"get Gold", "console: no variable \"Gold\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Answer(c.line), c.answer) << c.line;
    // The refused values 12abc and 99999999999, the latter too large for 32 bits, came after 250
    // was set. Finding 250 here shows that a refused set leaves the variable alone.
    EXPECT_EQ(DevConsole::GetInt("Additional Resources"), 250);
}

TEST_F(ConsoleCommandsTest, ActionsRunByNameAndWhatIsNotOfferedIsRefused) {
    // Before it is registered, this name gets the answer about cheats being off, while a name the
    // console doesn't know at all gets the general refusal further down.
    EXPECT_EQ(Answer("Win level"), "console: no action \"Win level\": cheats are switched off (remote setting "
                                   "\"cheats_availability\")");
    DevConsole::RegisterAction("Win level", [this] { ++runs; });
    EXPECT_EQ(Answer("Win level"), "console: ran \"Win level\"");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Answer("rm -rf /"), "console: no action or command \"rm -rf /\"; list shows what there is");
    EXPECT_EQ(Answer("list"), "actions:\n  Win level\nvariables:\n  Additional Resources = 100\n  Immortal Mode = false");
    EXPECT_EQ(Answer(""), "");
}

TEST_F(ConsoleCommandsTest, AHiddenConsoleAnswersOnlyQuit) {
    DevConsole::RegisterAction("Win level", [this] { ++runs; });
    // Deactivating the window's object is what hides the console; the action registered above
    // stays registered.
    window->SetActive(false);
    for (const char* line : {"list", "Win level", "get Immortal Mode", "set Immortal Mode true"})
        EXPECT_EQ(Answer(line),
                  "console: the console is switched off (remote setting \"game_console_enabled\"); only quit works")
            << line;
    // The refusal comes before the action is called, so the counter hasn't moved.
    EXPECT_EQ(runs, 0);
    const auto quit = ConsoleCommands::Run("quit");
    EXPECT_TRUE(quit.quit);
    EXPECT_EQ(quit.text, "console: quitting");
}

} // namespace
} // namespace rr::app
