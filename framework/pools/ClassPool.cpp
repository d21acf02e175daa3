#include "framework/pools/ClassPool.h"

#include "platform/core/Application.h"

namespace rr::framework {

IPoolContainer& ClassPool::Container() {
    // Chosen once: outside play mode nothing would be kept.
    static ClassPoolContainer keeping;
    static IPoolContainer& container =
        platform::Application::isPlaying() ? static_cast<IPoolContainer&>(keeping) : DummyContainer();
    return container;
}

DummyPoolContainer& ClassPool::DummyContainer() {
    static DummyPoolContainer dummy;
    return dummy;
}

} // namespace rr::framework
