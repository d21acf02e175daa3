#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace rr::devtools {

// A demo of the object pools: every `Delay` seconds it either spawns `Count` copies of each source
// in a grid (copy i of the k-th source of a list at (2i, 2k, 0)) or returns them all.
class DemoSpawner final : public platform::Behaviour {
    RR_COMPONENT(DemoSpawner)

public:
    std::vector<platform::Ref<platform::GameObject>> SpawnItems;
    std::vector<platform::Ref<platform::Transform>> SpawnComponents;
    std::vector<platform::Ref<platform::SpriteRenderer>> SpawnSpriteRenderer;
    std::shared_ptr<platform::Sprite> Sprite;
    platform::Ref<platform::Transform> childItem;
    std::int32_t Count = 0;
    float Delay = 1.0f;
    float timer = 0.0f;
    bool spawnState = true;
    // Source (by instance id) -> its live copies, as scene objects.
    std::map<std::int64_t, std::vector<platform::Ref<platform::GameObject>>> items;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("SpawnItems", SpawnItems);
        f("SpawnComponents", SpawnComponents);
        f("SpawnSpriteRenderer", SpawnSpriteRenderer);
        f("Sprite", Sprite);
        f("childItem", childItem);
        f("Count", Count);
        f("Delay", Delay);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Spawn();
    void Despawn();
    void SpawnCopies(const platform::Ref<platform::GameObject>& source, std::int64_t key, int row);

    // Sprite copies handed back by despawned renderers, for the next spawn.
    std::vector<std::shared_ptr<platform::Sprite>> spareSprites_;
};

} // namespace rr::devtools
