#include "framework/lifetime/LifeTimeDefinition.h"

namespace rr::framework {

LifeTimeDefinition::LifeTimeDefinition()
    : _lifeTime(std::make_shared<rr::framework::LifeTime>()), handle_(_lifeTime) {}

// Both work on a local reference: a clean-up callback may free the owner, and this definition with it.
void LifeTimeDefinition::Terminate() {
    const auto lifeTime = _lifeTime;
    lifeTime->Release();
}

void LifeTimeDefinition::Release() {
    const auto lifeTime = _lifeTime;
    lifeTime->Release();
    lifeTime->_isTerminated = false;
}

} // namespace rr::framework
