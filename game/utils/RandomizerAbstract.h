#pragma once

#include "platform/core/Behaviour.h"

#include <cstdint>

namespace rr::game {

class IRandomizer {
public:
    virtual ~IRandomizer() = default;
    virtual void Randomize() = 0;
};

enum class RandomizeOn : std::int32_t {
    None = 0,  // only when called
    Start = 1, // after every component of the scene has woken
    Awake = 2,
};

// Base of components that pick something at random when the scene starts.
class RandomizerAbstract : public platform::Behaviour, public IRandomizer {
public:
    RandomizeOn randomizeOn = RandomizeOn::Start;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("randomizeOn", randomizeOn);
    }

protected:
    void Awake() override {
        if (randomizeOn == RandomizeOn::Awake) Randomize();
    }
    void Start() override {
        if (randomizeOn == RandomizeOn::Start) Randomize();
    }
};

} // namespace rr::game
