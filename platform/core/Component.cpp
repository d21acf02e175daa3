#include "platform/core/Component.h"

#include "platform/core/World.h"

namespace rr::platform {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
void Component::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return !destroyed_ && enabled_ && gameObject_ && gameObject_->activeInHierarchy() &&
           !gameObject_->isTemplate();
}

// Types declared with RR_COMPONENT are listed only for the hooks they have; reaching these base
// bodies means a type without it has no such hook: the engine stops calling it.
void Component::FixedUpdate() {
    World::Get().NoteHookless(*this, kFixedUpdate);
}
void Component::Update() {
    World::Get().NoteHookless(*this, kUpdate);
}
void Component::LateUpdate() {
    World::Get().NoteHookless(*this, kLateUpdate);
}

void Component::SetEnabledInternal(bool enabled) {
    if (!gameObject_) {
        enabled_ = enabled;
        return;
    }
    World::Get().SetComponentEnabled(*this, enabled);
}

RoutineHandle Component::StartRoutine(RoutineStep step) {
    return World::Get().StartRoutine(*this, std::move(step));
}
void Component::StopRoutine(RoutineHandle handle) {
    World::Get().StopRoutine(*this, handle);
}
void Component::StopAllRoutines() {
    World::Get().StopRoutinesOf(*this);
}

} // namespace rr::platform
