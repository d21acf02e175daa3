#pragma once

#include "game/bridge/IHealthSystem.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/IDisposable.h"

#include <string>

namespace rr::game {

// Mirrors a health value of the object's health system into an integer global, rounded up, for as
// long as the object lives. Does nothing, silently, when the global is not declared.
class HealthGlobalMirror : public platform::Behaviour {
public:
    std::string healthValueKey;
    // Found on the same object at start.
    platform::Ref<IHealthSystem> healthSystem;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    explicit HealthGlobalMirror(std::string defaultKey) : healthValueKey(std::move(defaultKey)) {}
    virtual const platform::rx::IReadOnlyReactiveProperty<float>&
    Source(const IHealthSystem& health) const = 0;

    void Start() override;
    void OnDestroy() override;

private:
    platform::rx::DisposablePtr subscription_;
};

class HealthScriptGraphValue final : public HealthGlobalMirror {
    RR_COMPONENT(HealthScriptGraphValue)

public:
    HealthScriptGraphValue() : HealthGlobalMirror("GAMEPLAY/PLAYER_HEALTH") {}

protected:
    const platform::rx::IReadOnlyReactiveProperty<float>& Source(const IHealthSystem& health) const override {
        return health.Health();
    }
};

class MaxHealthScriptGraphValue final : public HealthGlobalMirror {
    RR_COMPONENT(MaxHealthScriptGraphValue)

public:
    MaxHealthScriptGraphValue() : HealthGlobalMirror("GAMEPLAY/PLAYER_MAX_HEALTH") {}

protected:
    const platform::rx::IReadOnlyReactiveProperty<float>& Source(const IHealthSystem& health) const override {
        return health.MaxHealth();
    }
};

} // namespace rr::game
