/*
 * Works out what a finished level pays, shows it and credits it. OnCompleted fills the three
 * reward groups, builds their counters and starts two independent routines, one for the flying
 * icons and one for the payment. Both read the same group lists, so these must stay unchanged
 * while the routines run. A paid flag for each group keeps the timed payment and the early one
 * made by ApplyDoubleReward from paying it twice, while the doubling itself goes past that flag.
 * Routines and flight subscriptions are collected for Dispose.
 */
#include "ui/level/LevelCompleteHandler.h"

#include "framework/lifetime/DisposableAction.h"
#include "framework/logging/GameLog.h"
#include "framework/pools/ObjectPool.h"
#include "framework/routines/GameRoutineExtension.h"
#include "framework/routines/RoutineExtension.h"
#include "game/IGameManager.h"
#include "game/resources/IGameResourceController.h"
#include "game/rewards/LevelsRewardsConfiguration.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace rr::ui {

using framework::GameRoutineExtension;
using framework::Routine;
using framework::RoutineExtension;
using framework::RoutineType;
using game::ResourceType;

namespace {

// The order the groups are credited and doubled in.
constexpr std::array<LevelCompleteHandler::Group, 3> kCreditOrder = {
    LevelCompleteHandler::ZombieGroup, LevelCompleteHandler::SurvivorsGroup, LevelCompleteHandler::LevelGroup};

std::int32_t ZombieGold(float goldPerZombie, std::int32_t killed) {
    // Multiplied in single precision and cut toward zero, kept inside the 32-bit range.
    const float gold = goldPerZombie * static_cast<float>(killed);
    if (!(gold == gold)) return 0;
    // As a float the largest 32-bit integer rounds up to 2147483648, so the test must include
    // equality: casting that value would be undefined.
    if (gold >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (gold <= static_cast<float>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    // At 1.5 gold for each zombie, 5 kills give 7.5 and pay 7.
    return static_cast<std::int32_t>(std::trunc(gold));
}

void DestroyChildren(const platform::Ref<platform::Transform>& parent) {
    auto* p = parent.get();
    if (!p) return;
    // Walks from the last child down, so the indexes still to come stay right even if a child
    // leaves the list at once.
    for (std::size_t i = p->childCount(); i-- > 0;)
        platform::Destroy(platform::Ref<platform::GameObject>(&p->ChildAt(i).gameObject()));
}

} // namespace

LevelCompleteHandler::~LevelCompleteHandler() {
    Dispose();
}

void LevelCompleteHandler::DeclareFields(platform::FieldVisitor& f) {
    f("delay", delay);
    f("fillCounterTime", fillCounterTime);
    f("particleAnimationTime", particleAnimationTime);
    f("zombiesCounterText", zombiesCounterText);
    f("peopleCounterText", peopleCounterText);
    f("levelRewardsParent", levelRewardsParent);
    f("zombiesRewardsParent", zombiesRewardsParent);
    f("survivorsRewardsParent", survivorsRewardsParent);
    f("doubleRewardsButton", doubleRewardsButton);
    f("resourceIconTemplate", resourceIconTemplate);
    f("resourceParticleTemplate", resourceParticleTemplate);
    f("resourceSprites", resourceSprites);
    f("resourceParticlesCountMultipliers", resourceParticlesCountMultipliers);
    f("moveParticlesTo", moveParticlesTo);
    f("canvasObjectParticle", canvasObjectParticle);
    f("canvas", canvas);
}

void LevelCompleteHandler::Initialization(std::int32_t killedZombies, std::int32_t savedPeople,
                                          std::int32_t registeredPeople) {
    killedZombies_ = killedZombies;
    savedPeople_ = savedPeople;
    registeredPeople_ = registeredPeople;
}

const game::ILevelsRewardsData* LevelCompleteHandler::RewardsConfiguration() {
    // Asked for once and then kept; a null answer is not remembered, so the next call tries again.
    if (!levelsRewardsConfiguration) {
        auto manager = game::IGameManager::Instance();
        if (auto* m = manager.get()) levelsRewardsConfiguration = m->LevelsRewardsMap();
    }
    return levelsRewardsConfiguration.get();
}

void LevelCompleteHandler::Own(const std::shared_ptr<framework::IDisposableItem>& item) {
    if (item) disposables.Add(item);
}

std::shared_ptr<framework::IDisposableItem> LevelCompleteHandler::OnCompleted(std::int32_t survivorsCount,
                                                                              std::int32_t /*maxPeopleCount*/,
                                                                              std::int32_t killedZombieCount,
                                                                              std::int32_t completedLevelCount) {
    // A completed count of 4 looks up level 5; at the 32-bit maximum the count is used as it
    // stands, to avoid overflow.
    const std::int32_t level =
        completedLevelCount < std::numeric_limits<std::int32_t>::max() ? completedLevelCount + 1 : completedLevelCount;
    const auto* rewards = RewardsConfiguration();
    if (!rewards) framework::GameLog::LogError("LevelCompleteHandler: no level rewards; the level pays nothing");
    auto& levelRewards = allRewardsFromLevel[LevelGroup];
    auto& zombieRewards = allRewardsFromLevel[ZombieGroup];
    auto& survivorsRewards = allRewardsFromLevel[SurvivorsGroup];
    levelRewards = rewards ? rewards->GetLevelRewards(level) : Rewards{};
    zombieRewards.clear();
    // The gold entry is written even when it is 0, so this group is never empty here and
    // CreditRewards waits before it.
    zombieRewards[ResourceType::Gold] = ZombieGold(rewards ? rewards->GoldPerZombie() : 0.0f, killedZombieCount);
    survivorsRewards.clear();
    // Goes through the level's survivor rewards once for each survivor; a count of zero or less
    // leaves the group empty, and it then costs CreditRewards no wait.
    for (std::int32_t i = 0; rewards && i < survivorsCount; ++i)
        for (const auto& [type, amount] : rewards->GetSurvivorRewards(level))
            game::AddReward(survivorsRewards, type, amount);
    // Clears the paid flags; without this a second completed level would be taken as already
    // credited.
    credited_ = {};

    DestroyChildren(zombiesRewardsParent);
    DestroyChildren(survivorsRewardsParent);
    DestroyChildren(levelRewardsParent);
    // Cleared along with the icons, so CreateCounters makes new ones instead of counting on labels
    // being destroyed.
    levelRewardsCounters.clear();
    zombiesRewardsCounters.clear();
    survivorsRewardsCounters.clear();

    CreateCounters(zombieRewards, zombiesRewardsCounters, zombiesRewardsParent);
    CreateCounters(survivorsRewards, survivorsRewardsCounters, survivorsRewardsParent);
    CreateCounters(levelRewards, levelRewardsCounters, levelRewardsParent);

    auto countUp = GameRoutineExtension::ExecuteRoutine(ShowRewardAsync(killedZombieCount, survivorsCount),
                                                        RoutineType::Update);
    Own(countUp);
    Own(GameRoutineExtension::ExecuteRoutine(CreditRewards(), RoutineType::Update));
    // The caller gets the count-up alone; the payment runs on its own and may end earlier or
    // later.
    return countUp;
}

// Reports the match apart from the sprite, because an entry for the type may itself hold a null
// sprite.
std::shared_ptr<platform::Sprite> LevelCompleteHandler::FindSprite(ResourceType type, bool& found) const {
    for (const auto& entry : resourceSprites) {
        if (entry.type == type) {
            found = true;
            return entry.sprite;
        }
    }
    found = false;
    return nullptr;
}

void LevelCompleteHandler::CreateCounters(const Rewards& rewards, CounterMap& map,
                                          const platform::Ref<platform::Transform>& parent) {
    for (const auto& [type, amount] : rewards) {
        auto existing = map.find(type);
        if (existing != map.end()) {
            existing->second.second->Stop();
            existing->second.second->startCount = existing->second.second->currentCount;
        } else {
            bool hasSprite = false;
            auto sprite = FindSprite(type, hasSprite);
            if (!hasSprite) {
                framework::GameLog::LogError(
                    fmt::format("LevelCompleteHandler: no sprite for {}; its icon is skipped", game::ToString(type)));
                // The type gets no counter, so ShowFlights passes over it too, but it is still
                // credited, since payment reads the reward list.
                continue;
            }
            auto icon = resourceIconTemplate ? platform::Instantiate(resourceIconTemplate, parent.get(), false)
                                             : platform::Ref<platform::GameObject>();
            auto* made = icon.get();
            // Child 0 must carry the image and child 1 the label, hence at least two children.
            if (!made || made->transform().childCount() < 2) {
                framework::GameLog::LogError("LevelCompleteHandler: the reward icon template needs an image and a label");
                continue;
            }
            made->SetActive(true);
            if (auto image = made->transform().ChildAt(0).gameObject().GetComponent<platform::Image>())
                image->SetSprite(sprite);
            auto label = made->transform().ChildAt(1).gameObject().GetComponent<platform::Text>();
            // Starts as 0 to 0; CountAdd below raises the end, so an amount of 50 counts from 0 to
            // 50.
            auto counter = std::make_shared<AnimatedCounter>(label, 0, 0, fillCounterTime);
            existing = map.emplace(type, CounterEntry{made->GetComponent<platform::Animator>(), counter}).first;
        }
        if (auto* animator = existing->second.first.get()) animator->SetTrigger("OnResourceChange");
        existing->second.second->CountAdd(amount);
        counters.insert(existing->second.second);
    }
}

LevelCompleteHandler::CounterMap& LevelCompleteHandler::GroupCounters(Group group) {
    switch (group) {
    case ZombieGroup:
        return zombiesRewardsCounters;
    case SurvivorsGroup:
        return survivorsRewardsCounters;
    case LevelGroup:
        break;
    }
    return levelRewardsCounters;
}

Routine LevelCompleteHandler::ShowRewardAsync(std::int32_t killedZombieCount, std::int32_t peopleCount) {
    // Made and started before the routine's first step.
    auto zombies = std::make_shared<AnimatedCounter>(zombiesCounterText, 0, killedZombieCount, fillCounterTime);
    auto people = std::make_shared<AnimatedCounter>(peopleCounterText, 0, peopleCount, fillCounterTime);
    counters.insert(zombies);
    counters.insert(people);
    zombies->Play();
    people->Play();
    // This is a plain function that hands back a coroutine; a co_yield here would make the counter
    // start above part of the routine too.
    return CountUp();
}

// With fillCounterTime 1 and delay 0.5, the zombie icons leave at about 2.5 seconds plus
// kFlightExtraDelay: 1.5 waited here and 1 more inside ShowFlights.
Routine LevelCompleteHandler::CountUp() {
    co_yield RoutineExtension::WaitForSeconds(this, fillCounterTime + delay);
    co_yield ShowFlights(ZombieGroup, fillCounterTime, delay);
    co_yield RoutineExtension::WaitForSeconds(this, fillCounterTime + delay);
    co_yield ShowFlights(SurvivorsGroup, fillCounterTime, delay);
    co_yield ShowFlights(LevelGroup, fillCounterTime, delay);
}

Routine LevelCompleteHandler::CreditRewards() {
    // Due times on the game clock from the start, so the scheduler's frame of latency per wait
    // does not add up over the three groups.
    const double wait = particleAnimationTime + kCreditExtraDelay;
    double due = platform::Time::time();
    for (const Group group : kCreditOrder) {
        // With a wait of 2 and three filled groups the payments fall at 2, 4 and 6; with no
        // survivors that group is passed at 2 and the level is paid at 4.
        if (!allRewardsFromLevel[group].empty()) {
            due += wait;
            // The small tolerance keeps rounding in the summed times from costing another frame.
            co_yield RoutineExtension::WaitUntil(this, [due] { return platform::Time::time() >= due - 1e-6; });
        }
        Credit(group);
    }
}

Routine LevelCompleteHandler::ShowFlights(Group group, float counterTime, float waitTime) {
    co_yield RoutineExtension::WaitForSeconds(this, counterTime + kFlightExtraDelay);
    const auto& map = GroupCounters(group);
    for (const auto& [type, amount] : allRewardsFromLevel[group]) {
        auto found = map.find(type);
        if (found == map.end()) continue;
        // Without a multiplier for the type one icon flies for each unit; with one, the first
        // match decides and a curve value of 4.8 gives 4 icons.
        std::int32_t count = amount;
        for (const auto& multiplier : resourceParticlesCountMultipliers) {
            if (multiplier.type != type) continue;
            count = static_cast<std::int32_t>(std::floor(multiplier.curve.Evaluate(static_cast<float>(amount))));
            break;
        }
        const auto* animator = found->second.first.get();
        const auto* label = found->second.second->textComponent.get();
        // Icons start from the counter's animator, or from its label when there is no animator,
        // and from the origin when there is neither.
        const platform::Vector3 from = animator ? animator->transform().position()
                                       : label  ? label->transform().position()
                                                : platform::Vector3::zero();
        FlyIcons(count, type, from);
    }
    co_yield RoutineExtension::WaitForSeconds(this, waitTime);
}

void LevelCompleteHandler::FlyIcons(std::int32_t count, ResourceType type, const platform::Vector3& from) {
    bool hasSprite = false;
    auto sprite = FindSprite(type, hasSprite);
    // Nothing to fly is a normal case and returns before the error log below.
    if (count <= 0) return;
    const ResourceTypeTransform* target = nullptr;
    for (const auto& entry : moveParticlesTo) {
        for (const auto t : entry.types)
            if (t == type) target = &entry;
        if (target) break;
    }
    if (!hasSprite || !target || !target->transform || !canvasObjectParticle || !resourceParticleTemplate) {
        framework::GameLog::LogError(
            fmt::format("LevelCompleteHandler: no sprite, target or flight for {}; nothing flies", game::ToString(type)));
        return;
    }
    const platform::Vector3 to = target->transform->position();
    for (std::int32_t i = 0; i < count; ++i) {
        auto icon = framework::ObjectPool::Spawn(resourceParticleTemplate);
        auto* made = icon.get();
        if (!made) return;
        if (auto image = made->GetComponent<platform::Image>()) image->SetSprite(sprite);
        made->SetActive(true);
        auto task = canvasObjectParticle->Animate(icon, from, to, particleAnimationTime);
        // Without a task no finish will come to return the icon, so it goes back to the pool now.
        if (!task) {
            framework::ObjectPool::Despawn(icon);
            continue;
        }
        // The finish returns the icon to the pool; the handle is tested because the icon may have
        // been destroyed in flight.
        disposables.Add(task->onFinish()->Subscribe([icon](framework::IAnimationTask*) {
            if (icon) framework::ObjectPool::Despawn(icon);
        }));
    }
}

// The flag is set before paying, so whichever of CreditRewards and CreditPending comes first pays
// and the other does nothing.
void LevelCompleteHandler::Credit(Group group) {
    if (credited_[group]) return;
    credited_[group] = true;
    CreditGroup(group);
}

// Has no paid test of its own: ApplyDoubleReward calls it directly to pay a group a second time.
void LevelCompleteHandler::CreditGroup(Group group) {
    auto manager = game::IGameManager::Instance();
    auto resources = manager ? manager->ResourceController() : nullptr;
    if (!resources) {
        framework::GameLog::LogError("LevelCompleteHandler: no resources service; a reward group is lost");
        return;
    }
    creditList_.clear();
    for (const auto& [type, amount] : allRewardsFromLevel[group]) creditList_.push_back({true, type, amount});
    resources->TryApplyResources(creditList_);
    creditList_.clear();
}

void LevelCompleteHandler::CreditPending() {
    for (const Group group : kCreditOrder) Credit(group);
}

Routine LevelCompleteHandler::ApplyDoubleReward(std::function<void()> report) {
    // Disabled first, so the button cannot be pressed again during the waits below.
    if (doubleRewardsButton) doubleRewardsButton->SetInteractable(false);
    // The first payment comes before the second, so the completion finds both.
    CreditPending();
    const auto* settings = RewardsConfiguration();
    const auto flagged = [settings](Group group) {
        if (!settings) return false;
        const auto& d = settings->DoubleSettings();
        return group == ZombieGroup ? d.ZombieRewards : group == SurvivorsGroup ? d.SurvivorRewards : d.LevelRewards;
    };
    // A flagged group credited with 40 above gets another 40 here; without settings no group is
    // flagged and just the wait and the report remain.
    for (const Group group : kCreditOrder) {
        if (!flagged(group)) continue;
        co_yield ShowFlights(group, 0.0f, 0.0f);
        CreditGroup(group);
    }
    co_yield RoutineExtension::WaitForSeconds(this, kDoubleRewardWait);
    if (report) report();
}

// Jumps the numbers to their ends; flights and payments are left to run as they were.
void LevelCompleteHandler::ShowReward() {
    for (const auto& counter : counters)
        if (counter) counter->Complete();
}

// Can be called again, as the destructor does: the containers are simply empty by then.
void LevelCompleteHandler::Dispose() {
    counters.clear();
    disposables.Clear();
}

} // namespace rr::ui
