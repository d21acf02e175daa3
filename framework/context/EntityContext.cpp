#include "framework/context/EntityContext.h"

#include "framework/pools/ClassPool.h"

namespace rr::framework {

void EntityContext::Release() {
    _typeData.Release();
    _lifeTimeDefinition.Release();
}

void EntityContext::Dispose() {
    Release();
    // The pool releases it once more through IPoolable; a context not held by a shared_ptr is only
    // released.
    if (auto self = weak_from_this().lock()) ClassPool::Despawn<EntityContext>(std::move(self));
}

} // namespace rr::framework
