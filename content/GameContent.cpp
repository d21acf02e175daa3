/*
 * Ties resource paths and scene names to the authored files, and holds the file readers that the
 * other content classes share. Register runs the individual registrations once, in a fixed order.
 * The asset and template factories made here do not touch their files until Resources calls them;
 * they then read the text with ReadText and pass it to TemplateLoader.
 */
#include "content/GameContent.h"

#include "content/DemoContent.h"
#include "content/GameScenes.h"
#include "content/GarageContent.h"
#include "content/LevelScenes.h"
#include "content/weapons/WeaponContent.h"
#include "content/zombies/LevelEncounters.h"
#include "content/QuestContent.h"
#include "game/actions/GameActions.h"
#include "game/ads/AdsConfiguration.h"
#include "game/config/GameConfiguration.h"
#include "game/config/ProfileConfiguration.h"
#include "game/idle/IdleUpgradeConfiguration.h"
#include "game/levels/LevelPoolConfiguration.h"
#include "game/levels/LevelsMapConfiguration.h"
#include "game/rewards/LevelsRewardsConfiguration.h"
#include "game/root/GameManager.h"
#include "content/StoreContent.h"
#include "services/analytics/AnalyticsActions.h"
#include "services/analytics/AnalyticsConfiguration.h"
#include "game/upgrades/AdsUpgradeConfiguration.h"
// Included so the type registers: only the "GameManager" template names it.
#include "game/utils/TimeStopper.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "platform/core/AuthoringReport.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
#include "platform/io/JsonUtil.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace rr::content {

namespace {

// Takes its strings by value because the factory keeps copies and runs after this call has ended.
// For "Config/Ads" it reads config/ads.json under Folder(); unreadable or empty text is logged
// with the full path and gives a null asset.
void RegisterAssetFile(std::string path, std::string file) {
    platform::Resources::RegisterAsset(path, [path, file]() -> std::shared_ptr<platform::Asset> {
        const std::string text = GameContent::ReadText(file);
        if (text.empty()) {
            platform::Log::Error("Content: cannot read " + (GameContent::Folder() / file).string() +
                                 " for \"" + path + "\"");
            return nullptr;
        }
        return platform::TemplateLoader::LoadAsset(text, file);
    });
}

// Works as RegisterAssetFile does, but a failed read gives an empty object reference.
void RegisterTemplateFile(std::string path, std::string file) {
    platform::Resources::RegisterTemplate(path, [path, file]() -> platform::Ref<platform::GameObject> {
        const std::string text = GameContent::ReadText(file);
        if (text.empty()) {
            platform::Log::Error("Content: cannot read " + (GameContent::Folder() / file).string() +
                                 " for \"" + path + "\"");
            return {};
        }
        return platform::TemplateLoader::LoadTemplate(text, file);
    });
}

} // namespace

// __FILE__ is fixed when this source is compiled, so the source must stay at the top of the
// content folder and that folder must exist where the program runs. Moving this file moves the
// root of all relative paths used by the readers below.
std::filesystem::path GameContent::Folder() {
    return std::filesystem::path(__FILE__).parent_path();
}

std::string GameContent::ReadText(const std::filesystem::path& relative) {
    // Binary mode keeps the bytes as they are on disk, without newline translation.
    std::ifstream in(Folder() / relative, std::ios::binary);
    // Callers see no difference between a file that cannot be opened and one with no content: both
    // come back as an empty string.
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string GameContent::ReadTextOrLog(const std::filesystem::path& relative) {
    std::string text = ReadText(relative);
    if (text.empty()) platform::Log::Error("Content: cannot read " + relative.generic_string());
    return text;
}

// Both failures are reported here and come back as JSON null. Callers therefore test the shape of
// the result, usually with is_object(), before reading members.
nlohmann::ordered_json GameContent::ReadJson(const std::filesystem::path& relative) {
    const std::string text = ReadText(relative);
    if (text.empty()) {
        platform::AuthoringReport::Problem("Content: cannot read " + (Folder() / relative).string());
        return nullptr;
    }
    std::string error;
    auto json = platform::JsonUtil::Parse(text, &error);
    if (!json) {
        platform::AuthoringReport::Problem("Content: " + (Folder() / relative).string() +
                                           " is not valid JSON: " + error);
        return nullptr;
    }
    // Moves the document out of the parser's result, which spares a deep copy of the whole tree.
    return std::move(*json);
}

// The static local makes the body run once, on the first call, and later calls return at once.
// Nothing called from the body may call GameContent::Register again, since re-entering the
// initialisation of a static local is undefined behaviour. The readers and Folder() are fine to
// use there because they do not depend on it.
void GameContent::Register() {
    static const bool registered = [] {
        static const std::pair<const char*, const char*> kConfigAssets[] = {
            {"Config/GameConfiguration", "config/game_configuration.json"},
            {"Config/ReleaseProfile", "config/release_profile.json"},
            {"Config/DebugProfile", "config/debug_profile.json"},
            {"Config/LevelsMap", "config/levels_map.json"},
            {"Config/LevelPools", "config/level_pools.json"},
            {"Config/VehiclesMap", "config/vehicles_map.json"},
            {"Config/LevelRewards", "config/level_rewards.json"},
            {"Config/Ads", "config/ads.json"},
            {"Config/AdsUpgrade", "config/ads_upgrade.json"},
            {"Config/IdleUpgrade", "config/idle_upgrade.json"},
            {"Config/Analytics", "config/analytics.json"},
        };
        // Adds factories only; none of these files is opened in this loop.
        for (const auto& [path, file] : kConfigAssets)
            RegisterAssetFile(path, file);
        RegisterTemplateFile("GameManager", "templates/game_manager.json");
        WeaponContent::Register();
        GarageContent::Register();
        // The "GameManager" template's quests component names the quest pools.
        QuestContent::Register();
        game::RegisterGameActions();
        services::RegisterAnalyticsActions();
        StoreContent::Register();
        // The main scene first: it is build index 0.
        GameScenes::Register();
        LevelEncounters::Register();
        LevelScenes::Register();
        // After the game's scenes, so their build indexes stay put.
        DemoContent::Register();
        return true;
    }();
    (void)registered;
}

} // namespace rr::content
