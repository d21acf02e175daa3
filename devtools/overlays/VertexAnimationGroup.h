#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/MeshAnimationPlayer.h"

#include <cstdint>
#include <map>
#include <vector>

namespace rr::devtools {

// Puts a vertex-animated model in step with the others of its group that play at its speed, so a
// crowd moves in a few synchronised batches.
class VertexAnimationGroup final : public platform::Behaviour {
    RR_COMPONENT(VertexAnimationGroup)

public:
    using Players = std::vector<platform::Ref<platform::MeshAnimationPlayer>>;

    std::int32_t groupId = 0;
    std::vector<float> animationSpeeds{0.7f, 0.8f, 0.9f, 1.0f};
    float speed = 1.0f;
    platform::Ref<platform::MeshAnimationPlayer> meshPlayer;

    // Group id -> speed -> its players, for the whole process (emptied by the engine reset).
    static std::map<std::int32_t, std::map<float, Players>>& animatorsCache();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("groupId", groupId);
        f("animationSpeeds", animationSpeeds);
    }

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace rr::devtools
