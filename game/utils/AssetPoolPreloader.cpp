/*
 * Spawns the configured copies on waking and returns them to their pools in Start, which leaves
 * the pools filled.
 */
#include "game/utils/AssetPoolPreloader.h"

#include "framework/pools/ObjectPool.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"

namespace rr::game {

void AssetPoolPreloader::Awake() {
    for (const AssetPreloadItem& item : preloadItems) {
        if (!item.Asset) continue;
        // The copies are all kept out until Start, so a count of 3 needs three separate ones. Zero
        // or a negative count spawns none.
        for (std::int32_t i = 0; i < item.PreloadCount; ++i) {
            auto copy =
                framework::ObjectPool::Spawn(item.Asset, defaultPosition, platform::Quaternion::identity());
            if (!copy) continue;
            copy->SetActive(true);
            if (auto particles = copy->GetComponent<platform::ParticleSystem>()) particles->Play();
            preloads.push_back(copy);
        }
    }
}

void AssetPoolPreloader::Start() {
    // A copy may have been destroyed since Awake, hence the check.
    for (const auto& copy : preloads)
        if (copy) framework::ObjectPool::Despawn(copy);
    preloads.clear();
}

} // namespace rr::game
