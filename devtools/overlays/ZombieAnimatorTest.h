#pragma once

#include "framework/lifetime/IDisposableItem.h"
#include "framework/routines/Routine.h"
#include "platform/core/Behaviour.h"
#include "platform/render/MeshAnimationPlayer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rr::devtools {

// A test scene's crowd: switches on the vertex-animated models under it, all at once, one a frame,
// or `count` at a time with `delay` seconds between batches.
class ZombieAnimatorTest final : public platform::Behaviour {
    RR_COMPONENT(ZombieAnimatorTest)

public:
    std::vector<platform::Ref<platform::MeshAnimationPlayer>> animations;
    bool instant = false;
    bool skipUpdate = false;
    std::int32_t count = 20;
    float delay = 0.02f;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("instant", instant);
        f("skipUpdate", skipUpdate);
        f("count", count);
        f("delay", delay);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    framework::Routine Activate();

    std::shared_ptr<framework::IDisposableItem> routine_;
};

} // namespace rr::devtools
