// Every authored file loads with no unknown type, field, member or action name, and the check that
// says so catches each kind of fault it is there for.
#include "content/AuthoredContentCheck.h"

#include "content/GameContent.h"
#include "platform/core/AuthoringReport.h"
#include "platform/core/Engine.h"
#include "platform/core/TemplateLoader.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::content {
namespace {

using Kind = AuthoredContentCheck::Kind;
using platform::LogLevel;

// Has answers whether one report names everything a test expects, and Joined prints the reports
// when it does not. Has takes an initializer_list, so the table-driven tests below, which keep
// their fragments in vectors, spell out the same search themselves.
class AuthoredContentCheckTest : public test::EngineFixture {
protected:
    // True when one of the problems contains every fragment.
    static bool Has(const std::vector<std::string>& problems,
                    std::initializer_list<std::string_view> fragments) {
        // The fragments have to meet in a single problem. If one problem holds the file name and
        // another holds the fault, neither matches, so a fault reported against the wrong file is
        // not accepted.
        for (const auto& problem : problems) {
            bool all = true;
            for (auto fragment : fragments)
                all = all && problem.find(fragment) != std::string::npos;
            if (all) return true;
        }
        // Reached also when there are no problems at all, so an empty report never counts as a
        // match.
        return false;
    }
    // Each problem starts with a line break and an indent, so the text can be appended straight
    // after a failure message, and no problems adds nothing to it.
    static std::string Joined(const std::vector<std::string>& problems) {
        std::string text;
        for (const auto& problem : problems)
            text += "\n  " + problem;
        return text;
    }
};

TEST_F(AuthoredContentCheckTest, EveryAuthoredFileLoadsWithNoUnknownTypeFieldOrActionName) {
    const auto files = AuthoredContentCheck::AuthoredFiles();
    // Without a floor on the file count, a wrong or empty content folder would leave the loop and
    // CheckAll with nothing to look at, and the test would pass. The folder is printed because it
    // is the first thing to look at when this fails.
    ASSERT_GE(files.size(), 20u) << "the content folder: " << GameContent::Folder();
    for (const auto& file : files)
        EXPECT_NE(AuthoredContentCheck::KindOf(file), Kind::Unknown) << file << " is read by no loader";

    // CheckAll returns the file beside each problem, so the failure message can list every fault
    // at once instead of stopping at the first.
    const auto problems = AuthoredContentCheck::CheckAll();
    std::string listed;
    for (const auto& p : problems)
        listed += "\n  " + p.file + ": " + p.problem;
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems in the authored files:" << listed;
    // The log is checked as well as the returned list, so an error or exception that was logged
    // but not returned still fails the test.
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Exception), 0u);
    // Counts destroyed engine objects that something still holds. It has to come after CheckAll,
    // since it looks at what the check left over.
    EXPECT_EQ(platform::Engine::DestroyedAwaitingRelease(), 0u) << "the check leaves nothing behind";
}

TEST_F(AuthoredContentCheckTest, EveryKindOfFileIsChecked) {
    // Kinds are gathered from the real folder. If the last file of some kind disappeared, the test
    // above would still pass while that kind's loader went unexercised, and this one fails
    // instead.
    std::vector<Kind> kinds;
    for (const auto& file : AuthoredContentCheck::AuthoredFiles())
        kinds.push_back(AuthoredContentCheck::KindOf(file));
    for (Kind kind : {Kind::Asset, Kind::Template, Kind::Scene, Kind::Machine, Kind::Globals,
                      Kind::QuestPools, Kind::RoadLayouts})
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << static_cast<int>(kind);
    // The kind follows from the path: these files are all .json, yet their folder or name gives
    // them different kinds.
    EXPECT_EQ(AuthoredContentCheck::KindOf("config/ads.json"), Kind::Asset);
    EXPECT_EQ(AuthoredContentCheck::KindOf("vehicles/bus.json"), Kind::Template);
    EXPECT_EQ(AuthoredContentCheck::KindOf("levels/level_machine.json"), Kind::Machine);
    EXPECT_EQ(AuthoredContentCheck::KindOf("sounds/boom.json"), Kind::Unknown);
    // One folder deeper than config/ads.json is already Unknown, so a file moved into a subfolder
    // loses its loader.
    EXPECT_EQ(AuthoredContentCheck::KindOf("config/deeper/ads.json"), Kind::Unknown);
    EXPECT_EQ(AuthoredContentCheck::KindOf("config/notes.txt"), Kind::Unknown);
}

// A component type that nothing in the link registers (named only in JSON) is an unknown type.
TEST_F(AuthoredContentCheckTest, AComponentTypeMissingFromTheLinkIsReportedWithItsFile) {
    // The JSON is passed as text and the last argument is only the path to report, so no such file
    // has to exist.
    const auto problems = AuthoredContentCheck::CheckText(
        Kind::Template, R"({"name": "Spawner", "components": [{"type": "ZombieSpawnerNotLinked"}]})",
        "templates/spawner.json");
    EXPECT_TRUE(Has(problems, {"templates/spawner.json", "unknown component type 'ZombieSpawnerNotLinked'"}))
        << Joined(problems);
    // The same fault must reach the log as an error that names the file, not just the returned
    // list.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "templates/spawner.json"));
}

TEST_F(AuthoredContentCheckTest, UnknownFieldsMembersAndAssetTypesAreReported) {
    struct Case {
        Kind kind;
        const char* text;
        std::vector<std::string_view> expected;
    };
    // Every row holds a name the loader must reject, and the misspellings are the test data:
    // correcting "enabeld" would leave that row with nothing to report. The "Gameplay/Nowhere" row
    // differs in that its names are known but its reference leads to no object.
    const Case cases[] = {
        {Kind::Template,
         R"({"name": "Car", "components": [{"type": "PlayerCar", "fields": {"curAngel": 3}}]})",
         {"unknown field 'curAngel'"}},
        {Kind::Template, R"({"name": "Car", "colour": 3})", {"unknown member 'colour'"}},
        {Kind::Template,
         R"({"name": "Car", "components": [{"type": "PlayerCar", "enabeld": false}]})",
         {"unknown member 'enabeld'"}},
        {Kind::Scene,
         R"({"objects": [{"name": "A", "components": [{"type": "NoSuchComponent"}]}]})",
         {"unknown component type 'NoSuchComponent'"}},
        {Kind::Scene, R"({"objects": [], "lights": []})", {"unknown member 'lights'"}},
        {Kind::Scene,
         R"({"objects": [{"name": "Gameplay", "components": [{"type": "Level", "fields": {"startPoint": {"ref": "Gameplay/Nowhere"}}}]}]})",
         {"no object at 'Gameplay/Nowhere'"}},
        {Kind::Asset, R"({"type": "NoSuchConfiguration"})", {"unknown asset type 'NoSuchConfiguration'"}},
        {Kind::Asset,
         R"({"type": "AdsConfiguration", "fields": {"noSuchSetting": 1}})",
         {"unknown field 'noSuchSetting'"}},
        {Kind::Unknown, "{}", {"no loader reads this file"}},
    };
    for (const Case& c : cases) {
        const auto problems = AuthoredContentCheck::CheckText(c.kind, c.text, "authored.json");
        // The path joins the row's own fragments, so each fault must be reported together with the
        // file it came from. The views point at string literals, which outlive the loop.
        std::vector<std::string_view> fragments = c.expected;
        fragments.push_back("authored.json");
        bool found = false;
        for (const auto& problem : problems) {
            bool all = true;
            for (auto fragment : fragments)
                all = all && problem.find(fragment) != std::string::npos;
            // Once set, found stays set, so further problems from the same text do not fail the
            // row.
            found = found || all;
        }
        EXPECT_TRUE(found) << c.text << Joined(problems);
    }
    // Checked after all rows, so it covers templates and scenes whose loading met a fault: they
    // too must leave no destroyed object still held.
    EXPECT_EQ(platform::Engine::DestroyedAwaitingRelease(), 0u);
}

TEST_F(AuthoredContentCheckTest, UnknownActionsParametersAndMachineMembersAreReported) {
    struct Case {
        const char* text;
        std::vector<std::string_view> expected;
    };
    // Each row puts its fault at a different depth: machine, state, action, transition or
    // variable. In the "delay" row the transition leads from A back to A, so its target exists and
    // the extra member is what is left to report.
    const Case cases[] = {
        {R"({"name": "M", "states": [{"name": "A", "actions": [{"type": "NoSuchAction"}]}]})",
         {"machine \"M (fsm/authored.json)\"", "NoSuchAction", "unknown action type"}},
        {R"({"name": "M", "states": [{"name": "A", "actions": [{"type": "SendEvent", "evnt": "GO"}]}]})",
         {"\"evnt\": unknown parameter"}},
        {R"({"name": "M", "states": [{"name": "A", "transition": [{"event": "GO", "to": "A"}]}]})",
         {"state \"A\"", "unknown member \"transition\" of a state"}},
        {R"({"name": "M", "stats": [], "states": []})", {"unknown member \"stats\" of a machine"}},
        {R"({"name": "M", "states": [{"name": "A", "transitions": [{"event": "GO", "to": "A", "delay": 1}]}]})",
         {"unknown member \"delay\" of a transition"}},
        {R"({"name": "M", "variables": [{"name": "v", "type": "texture"}], "states": []})", {"unknown type"}},
        {R"({"name": "M", "variables": [{"name": "v", "type": "enum", "enumType": "NoSuchEnum"}], "states": []})",
         {"unknown enum type \"NoSuchEnum\""}},
        {R"({"name": "M", "variables": [{"name": "v", "type": "int", "vaule": 3}], "states": []})",
         {"variable \"v\": unknown member \"vaule\""}},
    };
    for (const Case& c : cases) {
        const auto problems = AuthoredContentCheck::CheckText(Kind::Machine, c.text, "fsm/authored.json");
        // Unlike the table above, the path is not added here. Only the first row asks for it, as
        // part of the machine's name in the message.
        std::vector<std::string_view> fragments = c.expected;
        bool found = false;
        for (const auto& problem : problems) {
            bool all = true;
            for (auto fragment : fragments)
                all = all && problem.find(fragment) != std::string::npos;
            found = found || all;
        }
        EXPECT_TRUE(found) << c.text << Joined(problems);
    }
}

TEST_F(AuthoredContentCheckTest, UnknownMembersOfGlobalsPoolsAndLayoutsAreReported) {
    EXPECT_TRUE(Has(AuthoredContentCheck::CheckText(Kind::Globals, R"({"variables": [], "event": []})",
                                                    "fsm/globals.json"),
                    {"fsm/globals.json", "unknown member \"event\""}));
    // The member names are fine here and the type is what fails: globals accept fewer types than a
    // float would need.
    EXPECT_TRUE(Has(AuthoredContentCheck::CheckText(Kind::Globals,
                                                    R"({"variables": [{"name": "X", "type": "float"}]})",
                                                    "fsm/globals.json"),
                    {"global \"X\" must be int, bool or string"}));
    // A pools file is an array at its top level, and the message identifies the quest by its id,
    // so the author can find it among many.
    EXPECT_TRUE(Has(
        AuthoredContentCheck::CheckText(
            Kind::QuestPools,
            R"([{"name": "P", "quests": [{"id": "Q", "machine": "Fsm/Quests/KillZombies", "wieght": 2}]}])",
            "quests/pools.json"),
        {"quests/pools.json", "unknown member \"wieght\" of quest Q"}));
    // All members are known in this text. The fault is that "Fsm/None" matches no registered
    // machine, which the check has to look up beyond the JSON itself.
    EXPECT_TRUE(Has(
        AuthoredContentCheck::CheckText(Kind::QuestPools,
                                        R"([{"name": "P", "quests": [{"id": "Q", "machine": "Fsm/None"}]}])",
                                        "quests/pools.json"),
        {"quest Q names no registered machine"}));
    EXPECT_TRUE(Has(AuthoredContentCheck::CheckText(Kind::RoadLayouts,
                                                    R"({"levels": [{"id": 1, "length": 10, "bend": 2}]})",
                                                    "levels/layouts.json"),
                    {"levels/layouts.json", "unknown member 'bend' of level 1"}));
}

TEST_F(AuthoredContentCheckTest, TheLoadersReportEachProblemToAnOpenCollectorAndTheLog) {
    // The outer collector is opened first and stays open throughout, so it should receive both
    // loads, while the inner one sees only the load made inside its block.
    platform::AuthoringReport::Collector outer;
    {
        platform::AuthoringReport::Collector inner;
        platform::TemplateLoader::LoadTemplate(R"({"name": "X", "shape": 1})", "inner.json");
        EXPECT_EQ(inner.problems().size(), 1u);
    }
    platform::TemplateLoader::LoadTemplate(R"({"name": "Y", "size": 1})", "outer.json");
    // An assertion rather than an expectation, because the next lines index both entries. The
    // order is that of the loads: inner.json first, then outer.json.
    ASSERT_EQ(outer.problems().size(), 2u);
    EXPECT_NE(outer.problems()[0].find("inner.json"), std::string::npos);
    EXPECT_NE(outer.problems()[1].find("outer.json"), std::string::npos);
    // Two faulty loads give two log lines. The first load was heard by two collectors, yet it is
    // logged once.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

} // namespace
} // namespace rr::content
