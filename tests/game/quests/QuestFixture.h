#pragma once

#include "content/QuestContent.h"
#include "game/persistence/IGameDataController.h"
#include "game/profile/UserProfileModel.h"
#include "game/quests/QuestController.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>

namespace rr::game::test {

// Counts save requests instead of writing anything.
class SaveCounter final : public IGameDataController {
public:
    SaveCounter() {
        // The callback captures this, so it must not outlive the object. The token is declared
        // last and therefore destroyed first, while the command and the counter still exist.
        token = save.Subscribe([this] { ++saves; });
    }
    platform::rx::ReactiveCommand<>& ReloadCommand() override { return reload; }
    platform::rx::ReactiveCommand<>& SaveCommand() override { return save; }
    // Keeps the text for the test to compare and answers with the name it would be stored under:
    // "QUEST_DATA" gives "QUEST_DATA_CORRUPT".
    std::string KeepAside(std::string_view key, std::string_view text) override {
        keptAside.emplace_back(key, text);
        return std::string(key) + "_CORRUPT";
    }
    std::vector<std::pair<std::string, std::string>> keptAside;

    int saves = 0;

private:
    platform::rx::ReactiveCommand<> reload;
    platform::rx::ReactiveCommand<> save;
    platform::rx::DisposablePtr token;
};

// A profile, a save counter and a controller over the authored pools, with a seeded draw source.
class QuestFixture : public rr::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The content must be registered before LoadPools asks for it further down.
        content::QuestContent::Register();
        profile = std::make_shared<UserProfileModel>();
        data = std::make_shared<SaveCounter>();
        root = platform::GameObject::Create("Quests");
        controller = root->AddComponent<QuestController>();
        controller->SetPools(content::QuestContent::LoadPools());
        // The fixed seed makes the drawn quests the same on each run.
        controller->SetRandom(std::make_shared<platform::Random>(7));
    }

    void InitController() { controller->Init(profile, data); }

    // Gives null for an id that has no record, so tests can use the result as a presence check.
    std::shared_ptr<QuestData> Record(const std::string& dataId) const {
        std::shared_ptr<QuestData> record;
        profile->questDataModel->quests.TryGetValue(dataId, record);
        return record;
    }

    // Compares the whole line, not a part of it, so longer messages that contain the text are not
    // counted.
    std::size_t CountLines(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : log.Lines())
            n += line.text == text ? 1 : 0;
        return n;
    }

    std::shared_ptr<UserProfileModel> profile;
    std::shared_ptr<SaveCounter> data;
    platform::Ref<platform::GameObject> root;
    platform::Ref<QuestController> controller;
};

} // namespace rr::game::test
