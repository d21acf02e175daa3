#include "framework/lifetime/LifeTimeDefinition.h"

namespace rr::framework {

LifeTimeDefinition::LifeTimeDefinition()
    : _lifeTime(std::make_shared<rr::framework::LifeTime>()), handle_(_lifeTime) {}

void LifeTimeDefinition::Terminate() {
    _lifeTime->Release();
}

void LifeTimeDefinition::Release() {
    _lifeTime->Release();
    _lifeTime->_isTerminated = false;
}

} // namespace rr::framework
