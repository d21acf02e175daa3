/*
 * Keeps a process-wide table of players by group and speed, and gives a newly enabled player the
 * playback state of the first live one in its list. Awake must pick the speed before OnEnable
 * runs, as the speed selects the list. Disabled or destroyed players are not removed at once; they
 * are filtered out when a player is next enabled into the same list.
 */
#include "devtools/overlays/VertexAnimationGroup.h"

#include "platform/core/Engine.h"
#include "platform/math/Random.h"

namespace rr::devtools {
namespace {

// One scratch list for all instances: OnEnable filters into it and swaps it with the group's list,
// so storage is reused.
VertexAnimationGroup::Players& Buffer() {
    static VertexAnimationGroup::Players buffer;
    return buffer;
}

} // namespace

std::map<std::int32_t, std::map<float, VertexAnimationGroup::Players>>& VertexAnimationGroup::animatorsCache() {
    static std::map<std::int32_t, std::map<float, Players>> cache;
    // A static initialiser runs once, so only the first call adds the hook.
    static const bool resets = [] {
        platform::Engine::AddResetHook([] {
            cache.clear();
            Buffer().clear();
        });
        return true;
    }();
    (void)resets;
    return cache;
}

void VertexAnimationGroup::Awake() {
    meshPlayer = GetComponent<platform::MeshAnimationPlayer>();
    if (!animationSpeeds.empty())
        speed = animationSpeeds[static_cast<std::size_t>(
            platform::Random::Default().Range(0, static_cast<int>(animationSpeeds.size())))];
    if (meshPlayer) meshPlayer->speed = speed;
}

void VertexAnimationGroup::OnEnable() {
    auto& group = animatorsCache()[groupId];
    if (group.empty()) {
        for (const float s : animationSpeeds)
            group[s];
    }
    auto& list = group[speed];
    auto& kept = Buffer();
    kept.clear();
    for (const auto& player : list) {
        // The component's own player is skipped here and appended after the loop, so enabling it
        // again doesn't list it twice.
        if (player && player->enabled() && player->gameObject().activeInHierarchy() && player != meshPlayer)
            kept.push_back(player);
    }
    if (meshPlayer) kept.push_back(meshPlayer);
    list.swap(kept);
    // A player at the front has nobody to follow; later ones copy its state.
    if (!meshPlayer || list.empty() || list.front() == meshPlayer) return;
    meshPlayer->SetPlaybackState(list.front()->playbackState());
}

} // namespace rr::devtools
