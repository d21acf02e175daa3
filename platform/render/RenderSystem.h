#pragma once

#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace rr::platform {

class Camera;
class Renderer;

// The enabled cameras and renderers, and the visibility pass that runs once a frame after the
// components' LateUpdate: each renderer is visible when at least one enabled camera whose culling
// mask holds the renderer's layer has its box inside its view volume. A change calls
// OnBecameVisible or OnBecameInvisible on the components of the renderer's object, after the whole
// pass has been decided (so a callback that enables or disables renderers is safe). The pass
// allocates nothing once its buffers have grown to the number of renderers.
class RenderSystem {
public:
    // Runs the pass now (the frame hook calls it; tests may too).
    static void UpdateVisibility();

    static const std::vector<Ref<Camera>>& cameras();
    static const std::vector<Ref<Renderer>>& renderers();
    static std::int64_t passCount();

private:
    friend class Camera;
    friend class Renderer;

    static void EnsureInstalled();
    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);
    static void Add(Camera& camera);
    static void Remove(Camera& camera);
    template <class T>
    static void AddTo(std::vector<Ref<T>>& list, T& item);
    template <class T>
    static void RemoveFrom(std::vector<Ref<T>>& list, T& item);
};

} // namespace rr::platform
