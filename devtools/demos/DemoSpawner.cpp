/*
 * Alternates between spawning rows of pooled copies and returning them all, one step each time
 * Delay has passed. Start prepares the pools and places one optional child. Copies are tracked in
 * items under their source's instance id, and Despawn empties that map before the next round.
 */
#include "devtools/demos/DemoSpawner.h"

#include "framework/pools/ObjectPool.h"
#include "framework/pools/ObjectPoolExtension.h"
#include "platform/core/Time.h"

namespace rr::devtools {

using framework::ObjectPool;
using framework::ObjectPoolExtension;
using platform::GameObject;
using platform::Quaternion;
using platform::Ref;
using platform::Vector3;

void DemoSpawner::Start() {
    for (const auto& source : SpawnItems) {
        if (source) ObjectPool::CreatePool(platform::Ref<platform::Object>(source), Count);
    }
    if (!childItem) return;
    if (const auto child = ObjectPoolExtension::Spawn(childItem, &transform())) {
        child->SetLocalPosition(Vector3(1.0f, 1.0f, 1.0f));
        child->SetLocalRotation(Quaternion::identity());
        child->gameObject().SetActive(true);
    }
}

void DemoSpawner::Update() {
    timer += platform::Time::deltaTime();
    if (timer < Delay) return;
    // Reset to zero instead of reduced by Delay: with a Delay of 1, reaching 1.02 drops the extra
    // 0.02.
    timer = 0.0f;
    if (spawnState) {
        Spawn();
    } else {
        Despawn();
    }
    spawnState = !spawnState;
}

void DemoSpawner::SpawnCopies(const Ref<GameObject>& source, std::int64_t key, int row) {
    auto& copies = items[key];
    for (std::int32_t i = 0; i < Count; ++i) {
        // Copies stand two units apart in x and rows two units apart in y: copy 3 of row 2 is at
        // (6, 4, 0).
        const Vector3 position(2.0f * static_cast<float>(i), 2.0f * static_cast<float>(row), 0.0f);
        const auto copy = ObjectPoolExtension::Spawn(source, position, Quaternion::identity());
        if (!copy) continue;
        copy->SetActive(true);
        copies.push_back(copy);
    }
}

void DemoSpawner::Spawn() {
    for (std::size_t k = 0; k < SpawnItems.size(); ++k) {
        // An empty slot is skipped but keeps its index, so the rows after it do not move.
        if (SpawnItems[k]) SpawnCopies(SpawnItems[k], SpawnItems[k]->GetInstanceID(), static_cast<int>(k));
    }
    for (std::size_t k = 0; k < SpawnComponents.size(); ++k) {
        if (const auto& source = SpawnComponents[k])
            SpawnCopies(Ref<GameObject>(&source->gameObject()), source->GetInstanceID(), static_cast<int>(k));
    }
    for (std::size_t k = 0; k < SpawnSpriteRenderer.size(); ++k) {
        const auto& source = SpawnSpriteRenderer[k];
        if (!source) continue;
        SpawnCopies(Ref<GameObject>(&source->gameObject()), source->GetInstanceID(), static_cast<int>(k));
        for (const auto& copy : items[source->GetInstanceID()]) {
            const auto renderer = copy->GetComponent<platform::SpriteRenderer>();
            // A renderer that already has a sprite keeps it; the others get one of their own, a
            // spare if there is one, else a new copy.
            if (!renderer || !Sprite || renderer->sprite) continue;
            if (spareSprites_.empty()) {
                renderer->sprite = std::make_shared<platform::Sprite>(*Sprite);
            } else {
                renderer->sprite = std::move(spareSprites_.back());
                spareSprites_.pop_back();
            }
        }
    }
}

void DemoSpawner::Despawn() {
    for (auto& [source, copies] : items) {
        (void)source;
        for (const auto& copy : copies) {
            if (!copy) continue;
            // Moving the sprite out leaves the renderer empty, so its next spawn draws from the
            // spares.
            if (const auto renderer = copy->GetComponent<platform::SpriteRenderer>(); renderer && renderer->sprite)
                spareSprites_.push_back(std::move(renderer->sprite));
            ObjectPoolExtension::Despawn(copy);
        }
        copies.clear();
    }
    items.clear();
}

} // namespace rr::devtools
