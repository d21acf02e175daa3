#include "gameplay/world/MenuWorldGenerate.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"

#include <algorithm>
#include <fmt/format.h>

namespace rr::gameplay {

using platform::Vector3;

namespace {

// Moves a tile on by `dx` and wraps it as often as it must; answers whether it wrapped.
bool Scroll(platform::Transform& tile, float dx) {
    float x = tile.localPosition().x + dx;
    bool wrapped = false;
    while (x > MenuWorldGenerate::kWrapX) {
        x -= MenuWorldGenerate::kLoopLength;
        wrapped = true;
    }
    tile.SetLocalPosition({x, 0.0f, 0.0f});
    return wrapped;
}

} // namespace

void MenuWorldGenerate::Start() {
    index.fill(0);
    controlTemplateWorld.assign(kSlots, {});
    candidates_.reserve(variantsWorld.size());
    if (controlTemplateRoad.size() < kSlots)
        platform::Log::Error(fmt::format("MenuWorldGenerate: {} road tiles of the {} the loop needs; the missing "
                                         "slots stay empty",
                                         controlTemplateRoad.size(), kSlots));
    if (variantsWorld.size() < kSlots + 1)
        platform::Log::Warning(fmt::format("MenuWorldGenerate: {} scenery variants, fewer than {}; some repeat or "
                                           "stay empty",
                                           variantsWorld.size(), kSlots + 1));
    for (int slot = 0; slot < kSlots; ++slot) Assign(slot, DrawVariant(slot));
    for (const auto& variant : variantsWorld)
        if (auto* tile = variant.get()) tile->SetLocalPosition(kParked);
    for (int slot = 0; slot < kSlots; ++slot)
        if (auto* tile = controlTemplateWorld[static_cast<std::size_t>(slot)].get())
            tile->SetLocalPosition({kTileLength * static_cast<float>(1 - slot), 0.0f, 0.0f});
    started_ = true;
}

std::int32_t MenuWorldGenerate::DrawVariant(int slot) {
    const auto count = static_cast<std::int32_t>(variantsWorld.size());
    auto& pool = candidates_;
    const auto pick = [&]() -> std::int32_t {
        const int drawn = platform::Random::Default().Range(0, static_cast<int>(pool.size()));
        return pool[static_cast<std::size_t>(drawn)];
    };
    pool.clear();
    for (std::int32_t r = 0; r < count; ++r)
        if (variantsWorld[static_cast<std::size_t>(r)] && std::find(index.begin(), index.end(), r) == index.end())
            pool.push_back(r);
    if (!pool.empty()) return pick();
    for (std::int32_t r = 0; r < count; ++r) {
        const auto& variant = variantsWorld[static_cast<std::size_t>(r)];
        if (!variant) continue;
        bool shown = false;
        for (int other = 0; other < kSlots; ++other)
            if (other != slot && controlTemplateWorld[static_cast<std::size_t>(other)] == variant) shown = true;
        if (!shown) pool.push_back(r);
    }
    if (!pool.empty()) return pick();
    return controlTemplateWorld[static_cast<std::size_t>(slot)] ? index[static_cast<std::size_t>(slot)] : -1;
}

void MenuWorldGenerate::Assign(int slot, std::int32_t variant) {
    const auto s = static_cast<std::size_t>(slot);
    if (variant < 0) {
        controlTemplateWorld[s] = {};
        return;
    }
    index[s] = variant;
    controlTemplateWorld[s] = variantsWorld[static_cast<std::size_t>(variant)];
}

void MenuWorldGenerate::Update() {
    if (!started_) return;
    const float dx = platform::Time::deltaTime() * speed;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (s < controlTemplateRoad.size())
            if (auto* road = controlTemplateRoad[s].get()) Scroll(*road, dx);
        auto* tile = controlTemplateWorld[s].get();
        if (!tile) continue;
        if (!Scroll(*tile, dx)) continue;
        const float x = tile->localPosition().x;
        tile->SetLocalPosition(kParked);
        Assign(slot, DrawVariant(slot));
        if (auto* next = controlTemplateWorld[s].get()) next->SetLocalPosition({x, 0.0f, 0.0f});
    }
}

} // namespace rr::gameplay
