#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

#include <string_view>
#include <vector>

namespace rr::gameplay {

// A HUD counter that flies a burst of particles from a point of the level to itself. The HUD
// implements it; the level finds the enabled counters here: the first whose object's name holds
// "people" (or "zombie") in any letter case.
class CounterAnimation : public platform::Behaviour {
public:
    virtual void CreateAnimation(const platform::Vector3& worldStartPoint) = 0;

    static platform::Ref<CounterAnimation> GetPeopleCounter() { return Find("people"); }
    static platform::Ref<CounterAnimation> GetZombieCounter() { return Find("zombie"); }
    // The enabled counters in the order they were enabled.
    static const std::vector<platform::Ref<CounterAnimation>>& instances();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static platform::Ref<CounterAnimation> Find(std::string_view lowerCaseWord);
};

} // namespace rr::gameplay
