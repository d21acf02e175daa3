#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

#include <array>
#include <cstdint>
#include <vector>

namespace rr::gameplay {

// Scrolls four road tiles and four scenery tiles through a 156-unit loop behind the menu's
// vehicle; every scenery tile that wraps around is replaced by another variant drawn at random.
class MenuWorldGenerate : public platform::Behaviour {
    RR_COMPONENT(MenuWorldGenerate)

public:
    static constexpr int kSlots = 4;
    static constexpr float kTileLength = 39.0f;
    static constexpr float kLoopLength = 156.0f;
    static constexpr float kWrapX = 78.0f;
    static constexpr platform::Vector3 kParked{40.0f, 0.0f, -90.0f};

    std::vector<platform::Ref<platform::Transform>> controlTemplateRoad;
    std::vector<platform::Ref<platform::Transform>> controlTemplateWorld;
    std::vector<platform::Ref<platform::Transform>> variantsWorld;
    std::array<std::int32_t, kSlots> index{};
    float speed = 10.0f;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("controlTemplateRoad", controlTemplateRoad);
        f("variantsWorld", variantsWorld);
        f("speed", speed);
    }

protected:
    void Start() override;
    void Update() override;

private:
    // A variant for `slot` that no slot's index names; failing that, one no other slot shows; failing
    // that the slot's own (-1 when it has none). Bounded however few variants there are.
    std::int32_t DrawVariant(int slot);
    void Assign(int slot, std::int32_t variant);

    std::vector<std::int32_t> candidates_;
    bool started_ = false;
};

} // namespace rr::gameplay
