#pragma once

#include "game/utils/AutoHashID.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <unordered_map>

namespace rr::game {

// Keeps its object across scene loads; with `onlyOneAtTime`, only one object per id survives: the
// first one, or with `destroyOld` the newest.
class Immortal : public platform::Behaviour {
    RR_COMPONENT(Immortal)

public:
    bool onlyOneAtTime = false;
    bool destroyOld = false;
    AutoHashID uniqID;
    platform::Ref<Immortal> alreadyCreated;

    // Live instance per id; cleared by Engine::Reset.
    static std::unordered_map<std::int32_t, platform::Ref<Immortal>>& uniqueImmortals();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("onlyOneAtTime", onlyOneAtTime);
        f("destroyOld", destroyOld);
        f("uniqID", uniqID);
        f("alreadyCreated", alreadyCreated);
    }

protected:
    void Awake() override;
};

} // namespace rr::game
