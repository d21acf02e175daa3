/*
 * Switches one HUD image between three sprites and stores the reward that belongs to the state. A
 * good result draws the reward before the icon changes, while a bad one clears both its type and
 * its count.
 */
#include "ui/level/MenuGameNextPeopleCounter.h"

#include "game/utils/MathUtils.h"
#include "platform/math/Random.h"


namespace rr::ui {

bool MenuGameNextPeopleCounter::RegisterOperations() {
    using platform::fsm::ComponentOperations;
    ComponentOperations::Register("SetStatusDefault", &MenuGameNextPeopleCounter::SetStatusDefault);
    ComponentOperations::Register("Initialize", &MenuGameNextPeopleCounter::Initialize);
    ComponentOperations::Register("CalculateReward", &MenuGameNextPeopleCounter::CalculateReward);
    return true;
}

void MenuGameNextPeopleCounter::Show(const std::shared_ptr<platform::Sprite>& sprite) {
    if (auto* image = peopleStatus.get()) image->SetSprite(sprite);
}

void MenuGameNextPeopleCounter::SetStatusDefault() {
    Show(icon_default);
    resourceType = game::ResourceType::None;
}

void MenuGameNextPeopleCounter::Initialize(bool good) {
    if (good) {
        // Draws anew on each good result, so a reward from an earlier call is overwritten.
        CalculateReward();
        Show(icon_good);
        return;
    }
    Show(icon_bad);
    rewardCount = 0;
    resourceType = game::ResourceType::None;
}

void MenuGameNextPeopleCounter::CalculateReward() {
    resourceType = game::MathUtils::GetRandom(rewardTypes);
    // The + 1 makes the upper end reachable, since Range leaves it out: x = 2 and y = 4 give 2, 3
    // or 4.
    rewardCount = platform::Random::Default().Range(rewardCountRange.x, rewardCountRange.y + 1);
}

} // namespace rr::ui
