/*
 * Turns the pools file into quest definitions that each point at a state machine. Register sets up
 * the quest module, the machines, the "Quests/Pools" asset and one template object per quest id.
 * LoadPools then reads the pools and binds each definition to the machine component on its
 * template, which is why it calls Register first. Faults in the data go to the authoring report,
 * and only the pool or quest concerned is dropped.
 */
#include "content/QuestContent.h"

#include "content/GameContent.h"
#include "game/quests/QuestActions.h"
#include "game/quests/QuestPools.h"
#include "platform/core/AuthoringReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/fsm/MachineTemplate.h"
#include "platform/fsm/StateMachine.h"
#include "platform/io/JsonUtil.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

namespace rr::content {

namespace {

constexpr const char* kPoolsFile = "quests/pools.json";

// Always returns an array, so callers can loop over the result unchecked: bad JSON or a different
// top-level type is reported and becomes an empty list.
nlohmann::ordered_json ParsePools(std::string_view text, std::string_view source) {
    std::string error;
    auto json = platform::JsonUtil::Parse(text, &error);
    if (!json) {
        platform::AuthoringReport::Problem("QuestContent: " + std::string(source) +
                                           " is not valid JSON: " + error);
        return nlohmann::ordered_json::array();
    }
    if (!json->is_array()) {
        platform::AuthoringReport::Problem("QuestContent: " + std::string(source) +
                                           " is not a list of quest pools");
        return nlohmann::ordered_json::array();
    }
    // The move is needed to avoid a copy, as the value lives inside the parse result and is not
    // itself a local being returned.
    return std::move(*json);
}

// The file is read and parsed anew on each call, so a broken one is reported each time.
nlohmann::ordered_json ReadPools() {
    return ParsePools(GameContent::ReadText(kPoolsFile), kPoolsFile);
}

// Register and LoadPools both build the path here, so they agree on it. It holds the id alone,
// without the pool, so quest ids share one set of names across all pools.
std::string TemplatePath(const std::string& defId) {
    return "Quests/" + defId;
}

// Expects an object, which both callers have checked by then. It only reports: an unknown member
// never costs a pool or a quest its place.
void ReportUnknownMembers(const nlohmann::ordered_json& json, std::initializer_list<std::string_view> known,
                          const std::string& owner, const std::string& source) {
    for (const auto& [key, value] : json.items()) {
        (void)value;
        if (std::find(known.begin(), known.end(), key) == known.end())
            platform::AuthoringReport::Problem("QuestContent: " + source + ": unknown member \"" + key +
                                               "\" of " + owner + " ignored");
    }
}

} // namespace

void QuestContent::Register() {
    static const bool registered = [] {
        game::RegisterQuestModule();
        static const std::pair<const char*, const char*> kMachines[] = {
            {"Fsm/Quests/KillZombies", "quests/kill_zombies.json"},
            {"Fsm/Quests/SaveSurvivors", "quests/save_survivors.json"},
        };
        for (const auto& [path, file] : kMachines) {
            const std::string text = GameContent::ReadText(file);
            if (text.empty())
                platform::AuthoringReport::Problem(std::string("QuestContent: cannot read ") + file);
            platform::fsm::MachineTemplate::Register(path, text, file);
        }
        // The pools are built in a factory and not here, because LoadPools calls Register.
        // Re-entering Register while its static is still being initialised is undefined behaviour
        // in C++, so nothing inside this lambda may call LoadPools or load this asset.
        platform::Resources::RegisterAsset("Quests/Pools", []() -> std::shared_ptr<platform::Asset> {
            auto asset = std::make_shared<game::QuestPools>();
            asset->pools = LoadPools();
            return asset;
        });
        for (const auto& pool : ReadPools()) {
            // Skipped without a word, since LoadPools meets the same entries and reports them. A
            // pool that lacks only its name still gets its quest templates here.
            if (!pool.is_object() || !pool.contains("quests") || !pool["quests"].is_array()) continue;
            for (const auto& entry : pool["quests"]) {
                if (!entry.is_object() || !entry.value("id", nlohmann::ordered_json()).is_string()) continue;
                const std::string id = entry["id"].get<std::string>();
                const auto machineJson = entry.value("machine", nlohmann::ordered_json());
                // A missing or mistyped machine becomes an empty name; LoadPools is the one that
                // reports it.
                const std::string machine =
                    machineJson.is_string() ? machineJson.get<std::string>() : std::string();
                // Id and machine are captured by value, as the loop variables are gone by the time
                // the template is made.
                platform::Resources::RegisterTemplate(TemplatePath(id), [id, machine] {
                    auto object = platform::GameObject::CreateTemplate("Quest " + id);
                    auto fsm = object->AddComponent<platform::fsm::StateMachine>();
                    fsm->SetFsmName("Quest");
                    fsm->SetTemplate(platform::fsm::MachineTemplate::Load(machine));
                    return object;
                });
            }
        }
        return true;
    }();
    (void)registered;
}

std::vector<std::shared_ptr<game::SOQuestDef>> QuestContent::LoadPools() {
    return LoadPools(GameContent::ReadText(kPoolsFile), kPoolsFile);
}

std::vector<std::shared_ptr<game::SOQuestDef>> QuestContent::LoadPools(std::string_view text,
                                                                       std::string_view source) {
    // The definitions below load templates that Register sets up. It makes them only for ids in
    // kPoolsFile, so a quest that appears just in some other text gets no template from here and
    // is dropped further down.
    Register();
    std::vector<std::shared_ptr<game::SOQuestDef>> pools;
    for (const auto& json : ParsePools(text, source)) {
        // The object test has to come first, because value() throws on anything else. The null
        // default makes a missing member fail the type test just as a mistyped one does.
        if (!json.is_object() || !json.value("name", nlohmann::ordered_json()).is_string() ||
            !json.value("quests", nlohmann::ordered_json()).is_array()) {
            platform::AuthoringReport::Problem(
                "QuestContent: a quest pool needs a name and a list of quests");
            continue;
        }
        auto pool = std::make_shared<game::SOQuestDef>();
        pool->name = json["name"].get<std::string>();
        ReportUnknownMembers(json, {"name", "quests"}, "pool " + pool->name, std::string(source));
        for (const auto& entry : json["quests"]) {
            const auto id =
                entry.is_object() ? entry.value("id", nlohmann::ordered_json()) : nlohmann::ordered_json();
            if (!id.is_string()) {
                platform::AuthoringReport::Problem("QuestContent: pool " + pool->name +
                                                   " has a quest without an id");
                continue;
            }
            game::QuestDef def;
            def.Id = id.get<std::string>();
            ReportUnknownMembers(entry, {"id", "description", "weight", "machine"}, "quest " + def.Id,
                                 std::string(source));
            const auto machine = entry.value("machine", nlohmann::ordered_json());
            // A bad machine name is only reported at this point. Whether the quest stays is
            // decided below by the component found on its template.
            if (!machine.is_string() || !platform::fsm::MachineTemplate::Load(machine.get<std::string>())) {
                platform::AuthoringReport::Problem("QuestContent: quest " + def.Id +
                                                   " names no registered machine (" + machine.dump() + ")");
            }
            const auto description = entry.value("description", nlohmann::ordered_json());
            if (description.is_string()) def.Description = description.get<std::string>();
            // A missing weight counts as 1 and 0 is allowed. Values such as 2.5, "3" or -1 are
            // reported and leave def.Weight untouched. The range is tested in 64 bits before
            // narrowing, so 3000000000 is refused and not wrapped into a negative number.
            const auto weight = entry.value("weight", nlohmann::ordered_json(1));
            if (weight.is_number_integer() && weight.get<std::int64_t>() >= 0 &&
                weight.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
                def.Weight = weight.get<std::int32_t>();
            } else {
                platform::AuthoringReport::Problem("QuestContent: quest " + def.Id +
                                                   " has a weight that is not a whole number "
                                                   "from 0; it keeps weight 1");
            }
            auto object = platform::Resources::Load<platform::GameObject>(TemplatePath(def.Id));
            if (object) def.QuestFsm = object->GetComponent<platform::fsm::StateMachine>();
            // A definition without a machine never enters a pool, so code that walks the quests
            // can count on QuestFsm being set at load.
            if (!def.QuestFsm) {
                platform::AuthoringReport::Problem("QuestContent: quest " + def.Id + " has no machine");
                continue;
            }
            pool->Quests.push_back(std::move(def));
        }
        // A pool is kept even when all its quests were dropped, so Quests may be empty.
        pools.push_back(std::move(pool));
    }
    return pools;
}

} // namespace rr::content
