#pragma once

#include "framework/lifetime/IDisposableItem.h"
#include "framework/routines/Routine.h"
#include "game/profile/ResourceData.h"
#include "game/rewards/RewardItem.h"
#include "platform/core/GameObject.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Animator.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/level/AnimatedCounter.h"
#include "ui/level/CanvasObjectParticle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace rr::game {
class ILevelsRewardsData;
}

namespace rr::ui {

struct ResourceTypeSprite {
    game::ResourceType type = game::ResourceType::Gold;
    std::shared_ptr<platform::Sprite> sprite;
    void DeclareFields(platform::FieldVisitor& f) {
        f("type", type);
        f("sprite", sprite);
    }
};

struct ResourceTypeAnimationCurve {
    game::ResourceType type = game::ResourceType::Gold;
    platform::AnimationCurve curve;
    void DeclareFields(platform::FieldVisitor& f) {
        f("type", type);
        f("curve", curve);
    }
};

struct ResourceTypeTransform {
    std::vector<game::ResourceType> types;
    platform::Ref<platform::Transform> transform;
    void DeclareFields(platform::FieldVisitor& f) {
        f("types", types);
        f("transform", transform);
    }
};

// The reward work of the level-complete screen: the three reward groups (the level's own roll, gold
// for the zombies killed, a roll per survivor saved), their icons and count-ups, the flying icons,
// and the crediting of each group on its own timeline. Nothing is saved here.
class LevelCompleteHandler {
public:
    using Rewards = game::RewardsMap;
    enum Group : std::size_t { LevelGroup = 0, ZombieGroup = 1, SurvivorsGroup = 2 };

    static constexpr float kCreditExtraDelay = 0.4f;
    static constexpr float kFlightExtraDelay = 0.1f;
    static constexpr float kDoubleRewardWait = 2.0f;

    LevelCompleteHandler() = default;
    ~LevelCompleteHandler();
    LevelCompleteHandler(const LevelCompleteHandler&) = delete;
    LevelCompleteHandler& operator=(const LevelCompleteHandler&) = delete;

    float delay = 0.25f;
    float fillCounterTime = 0.5f;
    float particleAnimationTime = 1.0f;
    platform::Ref<platform::Text> zombiesCounterText;
    platform::Ref<platform::Text> peopleCounterText;
    platform::Ref<platform::Transform> levelRewardsParent;
    platform::Ref<platform::Transform> zombiesRewardsParent;
    platform::Ref<platform::Transform> survivorsRewardsParent;
    platform::Ref<platform::Button> doubleRewardsButton;
    platform::Ref<platform::GameObject> resourceIconTemplate;
    platform::Ref<platform::GameObject> resourceParticleTemplate;
    std::vector<ResourceTypeSprite> resourceSprites;
    std::vector<ResourceTypeAnimationCurve> resourceParticlesCountMultipliers;
    std::vector<ResourceTypeTransform> moveParticlesTo;
    platform::Ref<CanvasObjectParticle> canvasObjectParticle;
    platform::Ref<platform::Canvas> canvas;

    void DeclareFields(platform::FieldVisitor& f);

    // The level's three counters as the screen read them.
    void Initialization(std::int32_t killedZombies, std::int32_t savedPeople, std::int32_t registeredPeople);
    std::int32_t KilledZombies() const { return killedZombies_; }
    std::int32_t SavedPeople() const { return savedPeople_; }
    std::int32_t RegisteredPeople() const { return registeredPeople_; }

    // Computes the groups, builds their icons and counters, and starts the count-up and the crediting
    // routines; returns the count-up's stop handle.
    std::shared_ptr<framework::IDisposableItem> OnCompleted(std::int32_t survivorsCount, std::int32_t maxPeopleCount,
                                                            std::int32_t killedZombieCount,
                                                            std::int32_t completedLevelCount);
    // Pays the groups the double settings select once more (after crediting any group still due),
    // waits, then calls `report`.
    framework::Routine ApplyDoubleReward(std::function<void()> report);
    // Every counter jumps to its final number.
    void ShowReward();
    // Credits at once every group whose timed crediting has not happened yet.
    void CreditPending();
    // Stops every routine and subscription of the handler.
    void Dispose();

    const Rewards& GroupRewards(Group group) const { return allRewardsFromLevel[group]; }
    bool IsCredited(Group group) const { return credited_[group]; }
    const std::set<std::shared_ptr<AnimatedCounter>>& Counters() const { return counters; }

private:
    using CounterEntry = std::pair<platform::Ref<platform::Animator>, std::shared_ptr<AnimatedCounter>>;
    using CounterMap = std::map<game::ResourceType, CounterEntry>;

    const game::ILevelsRewardsData* RewardsConfiguration();
    void CreateCounters(const Rewards& rewards, CounterMap& map, const platform::Ref<platform::Transform>& parent);
    framework::Routine ShowRewardAsync(std::int32_t killedZombieCount, std::int32_t peopleCount);
    framework::Routine CountUp();
    framework::Routine CreditRewards();
    framework::Routine ShowFlights(Group group, float counterTime, float waitTime);
    void FlyIcons(std::int32_t count, game::ResourceType type, const platform::Vector3& from);
    void CreditGroup(Group group);
    void Credit(Group group);
    std::shared_ptr<platform::Sprite> FindSprite(game::ResourceType type, bool& found) const;
    CounterMap& GroupCounters(Group group);
    void Own(const std::shared_ptr<framework::IDisposableItem>& item);

    platform::rx::CompositeDisposable disposables;
    CounterMap levelRewardsCounters;
    CounterMap zombiesRewardsCounters;
    CounterMap survivorsRewardsCounters;
    std::array<Rewards, 3> allRewardsFromLevel;
    std::set<std::shared_ptr<AnimatedCounter>> counters;
    std::shared_ptr<game::ILevelsRewardsData> levelsRewardsConfiguration;
    std::array<bool, 3> credited_{};
    std::vector<game::ResourceData> creditList_;
    std::int32_t killedZombies_ = 0;
    std::int32_t savedPeople_ = 0;
    std::int32_t registeredPeople_ = 0;
};

} // namespace rr::ui
