#include "gameplay/weapons/WeaponPools.h"

#include "framework/pools/ObjectPool.h"
#include "platform/core/Transform.h"

#include <vector>

namespace rr::gameplay {

using framework::ObjectPool;
using platform::GameObject;
using platform::Ref;

namespace {

Ref<GameObject> SpawnInactive(const Ref<GameObject>& asset, const platform::Vector3& position,
                              const platform::Quaternion& rotation) {
    Ref<framework::AssetsPool> pool = ObjectPool::CreatePool(Ref<platform::Object>(asset));
    auto* p = pool.get();
    if (!p) return {};
    Ref<GameObject> copy = ObjectPool::Spawn(asset, position, rotation, &p->transform(), true);
    if (auto* c = copy.get()) {
        c->transform().SetPosition(position);
        c->transform().SetRotation(rotation);
    }
    return copy;
}

} // namespace

void WeaponPools::Preload(const Ref<GameObject>& asset, std::int32_t count) {
    if (!asset) return;
    auto pool = ObjectPool::CreatePool(Ref<platform::Object>(asset));
    const auto* p = pool.get();
    if (!p) return;
    std::vector<Ref<GameObject>> made;
    for (auto i = static_cast<std::int32_t>(p->idleCount()); i < count; ++i) {
        auto copy = SpawnInactive(asset, platform::Vector3::zero(), platform::Quaternion::identity());
        if (!copy) break;
        made.push_back(copy);
    }
    for (const auto& copy : made)
        ObjectPool::Despawn(Ref<platform::Object>(copy));
}

Ref<GameObject> WeaponPools::Spawn(const Ref<GameObject>& asset, const platform::Vector3& position,
                                   const platform::Quaternion& rotation) {
    if (!asset) return {};
    Ref<GameObject> copy = SpawnInactive(asset, position, rotation);
    if (auto* c = copy.get()) c->SetActive(true);
    return copy;
}

} // namespace rr::gameplay
