#include "framework/pools/ClassPool.h"

namespace rr::framework {

IPoolContainer& ClassPool::Container() {
    static ClassPoolContainer container;
    return container;
}

DummyPoolContainer& ClassPool::DummyContainer() {
    static DummyPoolContainer dummy;
    return dummy;
}

} // namespace rr::framework
