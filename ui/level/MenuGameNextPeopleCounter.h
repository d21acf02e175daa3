#pragma once

#include "game/profile/ResourceData.h"
#include "platform/core/Behaviour.h"
#include "platform/fsm/ComponentOperations.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rr::ui {

// An inclusive integer range.
struct IntRange {
    std::int32_t x = 1;
    std::int32_t y = 1;

    void DeclareFields(platform::FieldVisitor& f) {
        f("x", x);
        f("y", y);
    }
};

// The HUD's icon of the next survivor: unknown, good (with a drawn reward) or bad.
class MenuGameNextPeopleCounter : public platform::Behaviour {
    RR_COMPONENT(MenuGameNextPeopleCounter)

public:
    std::vector<game::ResourceType> rewardTypes;
    platform::Ref<platform::Image> peopleStatus;
    std::shared_ptr<platform::Sprite> icon_default;
    std::shared_ptr<platform::Sprite> icon_good;
    std::shared_ptr<platform::Sprite> icon_bad;
    platform::Ref<platform::Image> question;
    platform::Ref<platform::Text> countItem;
    IntRange rewardCountRange;
    game::ResourceType resourceType = game::ResourceType::None;
    std::int32_t rewardCount = 0;

    void SetStatusDefault();
    void Initialize(bool good);
    // A random type of `rewardTypes` (Engine when the list is empty) and a count within the range.
    void CalculateReward();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("rewardTypes", rewardTypes);
        f("peopleStatus", peopleStatus);
        f("icon_default", icon_default);
        f("icon_good", icon_good);
        f("icon_bad", icon_bad);
        f("question", question);
        f("countItem", countItem);
        f("rewardCountRange", rewardCountRange);
        f("resourceType", resourceType);
        f("rewardCount", rewardCount);
    }

private:
    void Show(const std::shared_ptr<platform::Sprite>& sprite);
    // What authored machines may call ("CallOperation").
    static bool RegisterOperations();
    static inline const bool rrOperations_ = RegisterOperations();
};

} // namespace rr::ui
