/*
 * Ties registration with World to each object's construction and destruction.
 */
#include "platform/core/Object.h"

#include "platform/core/World.h"

namespace rr::platform {

Object::Object() {
    World::Register(*this);
}

Object::~Object() {
    World::Retire(*this);
}

} // namespace rr::platform
