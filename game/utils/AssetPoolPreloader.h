/*
 * Declares the authored list of assets to preload and the component that holds the spawned copies
 * between its Awake and its Start.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace rr::game {

struct AssetPreloadItem {
    platform::Ref<platform::GameObject> Asset;
    // Copies to have out at once. The default of zero preloads nothing.
    std::int32_t PreloadCount = 0;

    void DeclareFields(platform::FieldVisitor& f) {
        f("Asset", Asset);
        f("PreloadCount", PreloadCount);
    }
};

// Fills the object pools when the scene wakes, so the level's first spawns find ready copies.
class AssetPoolPreloader : public platform::Behaviour {
    RR_COMPONENT(AssetPoolPreloader)

public:
    std::vector<AssetPreloadItem> preloadItems;
    // Ten thousand units up, so the active copies stay far from the origin while they wait.
    platform::Vector3 defaultPosition{0.0f, 10000.0f, 0.0f};
    // Filled by Awake and emptied by Start.
    std::vector<platform::Ref<platform::GameObject>> preloads;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("preloadItems", preloadItems);
        f("defaultPosition", defaultPosition);
        f("preloads", preloads);
    }

protected:
    void Awake() override;
    void Start() override;
};

} // namespace rr::game
