#pragma once

#include "game/utils/RandomizerAbstract.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace rr::gameplay {

// Shows one of its objects, drawn at random, and hides the others.
class RandomizerEnableOne : public game::RandomizerAbstract {
    RR_COMPONENT(RandomizerEnableOne)

public:
    std::vector<platform::Ref<platform::GameObject>> sceneObjects;

    void Randomize() override;

    void DeclareFields(platform::FieldVisitor& f) override {
        RandomizerAbstract::DeclareFields(f);
        f("sceneObjects", sceneObjects);
    }
};

} // namespace rr::gameplay
