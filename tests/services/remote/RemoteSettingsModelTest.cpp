/*
 * Pins down the settings model: its thirteen keys, their order and defaults, how remote text turns
 * into typed values, and when the state is logged. An applied value goes to the setter of its key;
 * where a number or boolean cannot be read, the old value stays and an error is logged. Applied
 * values also lead to one state log after a quiet spell, which runs on engine time, so the tests
 * step frames to reach it.
 */
#include "game/remote/RemoteSettingsModel.h"

#include "tests/support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace rr::test {
namespace {

using game::RemoteSettingsModel;
using platform::LogLevel;
using platform::RemoteConfigValue;
using platform::RemoteValueSource;

class RemoteSettingsModelTest : public EngineFixture {
protected:
    void Apply(std::string_view key, std::string text) {
        model.ApplyValue(key, RemoteConfigValue(std::move(text), RemoteValueSource::Remote));
    }
    // Counts log entries that hold the full listing, recognised by its first key, which keeps
    // messages about other single settings out of the count.
    std::size_t StateLogs() const {
        std::size_t count = 0;
        for (const auto& line : log.Lines())
            count += line.text.find("start_double_reward_at_level : ") != std::string::npos;
        return count;
    }

    RemoteSettingsModel model;
};

// Fixes both the binding order and the text of each kind: floats without trailing zeros, booleans
// as True or False. A new setting needs its line at the matching place here and a higher count in
// the test below.
constexpr const char* kDefaultListing = "\nstart_double_reward_at_level : 0"
                                        "\nstart_interstitial_at_level : 0"
                                        "\ninterstitial_delay : 60"
                                        "\nlevel_group_id : 0"
                                        "\nads_upgrades_at_level : 7"
                                        "\nads_upgrades_period : 7"
                                        "\nstart_revive_at_level : 0"
                                        "\nmain_menu_scene_name : MainMenu"
                                        "\ngame_console_enabled : False"
                                        "\ncheats_availability : False"
                                        "\nlevel_revive_limit : 1"
                                        "\nquests_active : False"
                                        "\nquests_start_level : 4";

TEST_F(RemoteSettingsModelTest, DefaultsAreTheCodesInBindingOrder) {
    EXPECT_EQ(model.ToString(), kDefaultListing);
    const auto& defaults = model.GetDefault();
    ASSERT_EQ(defaults.size(), 13u);
    EXPECT_EQ(defaults.begin()->first, RemoteSettingsModel::DoubleRewardEnabledLevelKey);
    EXPECT_EQ(std::get<float>(*defaults.Find("interstitial_delay")), 60.0f);
    EXPECT_EQ(std::get<std::int32_t>(*defaults.Find("quests_start_level")), 4);
    EXPECT_EQ(std::get<bool>(*defaults.Find("quests_active")), false);
    EXPECT_EQ(std::get<std::string>(*defaults.Find("main_menu_scene_name")), "MainMenu");
}

TEST_F(RemoteSettingsModelTest, RemoteTextIsReadAsEachSettingsKind) {
    struct Case {
        const char* key;
        const char* text;
        std::function<std::string(const RemoteSettingsModel&)> read;
        const char* expected;
    };
    const auto whole = [](auto member) {
        return [member](const RemoteSettingsModel& m) { return std::to_string((m.*member)().Value()); };
    };
    // The delay is a float but is read as a whole number, so 45.7 becomes 45. The quests level
    // keeps the low 32 bits, 4294967301 - 4294967296 = 5, unlike the binder's Narrow, which holds
    // such numbers at the limit.
    const Case cases[] = {
        {"start_interstitial_at_level", "3", whole(&RemoteSettingsModel::InterstitialEnabledLevel), "3"},
        {"interstitial_delay", "45",
         [](const auto& m) { return std::to_string(m.InterstitialDelay().Value()); }, "45.000000"},
        {"interstitial_delay", "45.7",
         [](const auto& m) { return std::to_string(m.InterstitialDelay().Value()); }, "45.000000"},
        {"level_group_id", "-2", whole(&RemoteSettingsModel::LevelGroupId), "-2"},
        {"quests_start_level", "4294967301", whole(&RemoteSettingsModel::QuestsStartLevel), "5"},
        {"quests_active", "true", [](const auto& m) { return std::to_string(m.QuestsActive().Value()); },
         "1"},
        {"main_menu_scene_name", "Menu2", [](const auto& m) { return m.MainMenuSceneName().Value(); },
         "Menu2"},
    };
    for (const auto& c : cases) {
        // A new model per case, so a value left by an earlier case cannot satisfy a later one.
        RemoteSettingsModel fresh;
        fresh.ApplyValue(c.key, RemoteConfigValue(c.text, RemoteValueSource::Remote));
        EXPECT_EQ(c.read(fresh), c.expected) << c.key << " = " << c.text;
    }
}

TEST_F(RemoteSettingsModelTest, MalformedRemoteTextIsReportedAndKeepsTheValue) {
    Apply("interstitial_delay", "soon");
    Apply("cheats_availability", "maybe");
    EXPECT_EQ(model.InterstitialDelay().Value(), 60.0f);
    EXPECT_FALSE(model.CheatModeEnabled().Value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"interstitial_delay\" is not a whole number: \"soon\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"cheats_availability\" is not a boolean"));
}

TEST_F(RemoteSettingsModelTest, ABatchOfValuesLogsTheStateOnce20msAfterTheLast) {
    // Thirteen values 5 ms apart span more than 20 ms, so a wait counted from the first would log
    // in the middle of the batch; each value has to restart it. After the last one, 15 ms gives no
    // log and 25 ms gives one.
    SetFrameDelta(0.005);
    for (const auto& [key, value] : model.GetDefault()) {
        StepFrames(1);
        Apply(key, "1");
    }
    StepSeconds(0.015);
    EXPECT_EQ(StateLogs(), 0u);
    StepSeconds(0.01);
    EXPECT_EQ(StateLogs(), 1u);
    EXPECT_TRUE(log.Contains("\nquests_start_level : 1"));
    StepSeconds(1.0);
    EXPECT_EQ(StateLogs(), 1u);
}

TEST_F(RemoteSettingsModelTest, PropertiesNotifyOnlyOnChange) {
    int notified = 0;
    auto subscription = model.InterstitialDelay().Subscribe([&](float) { ++notified; });
    Apply("interstitial_delay", "60");
    Apply("interstitial_delay", "45");
    Apply("interstitial_delay", "45");
    // Subscribing delivers the current 60 (one), the same 60 again is silent, 45 notifies (two),
    // and the repeated 45 is silent.
    EXPECT_EQ(notified, 2);
    subscription->Dispose();
}

} // namespace
} // namespace rr::test
