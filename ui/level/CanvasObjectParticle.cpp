/*
 * Sends a screen object along a randomised curve and keeps the flight in a list while it lasts.
 * The task's updates move and scale the object; its finish marks the entry landed, and the next
 * Animate call removes such entries. Destroying the component disposes of the tasks still held.
 */
#include "ui/level/CanvasObjectParticle.h"

#include "gameplay/helpers/RandomVector.h"
#include "platform/math/Random.h"

#include <algorithm>

namespace rr::ui {

using platform::Vector3;

std::shared_ptr<framework::CurveVector3> CanvasObjectParticle::Animate(const platform::Ref<platform::GameObject>& object,
                                                                       const Vector3& from, const Vector3& to,
                                                                       float animationLength) {
    // Landed flights are let go here, never inside their own finish notice.
    std::erase_if(flights_, [](const Flight& f) { return f.landed; });
    auto* target = object.get();
    if (!target) return nullptr;
    auto& transform = target->transform();
    if (parentTo) transform.SetParent(parentTo, true);
    transform.SetLocalScale(Vector3::one());
    // Only x and y are scattered; z stays that of the given point.
    const auto offset = gameplay::RandomVector::V2Radius(fromPositionRandomize);
    const Vector3 start{from.x + offset.x, from.y + offset.y, from.z};
    transform.SetPosition(start);

    // With the default lengthRandomize of 0.1, a requested 1.0 becomes something from 0.9 to 1.1.
    const float length =
        animationLength + platform::Random::Default().Range(-lengthRandomize, lengthRandomize);
    auto task = std::make_shared<framework::CurveVector3>(objectsSettings.GetRandomizedCopy(), start, to, length);
    // The update handler holds this bare pointer, since a shared one inside the task's own
    // subscription would keep the task alive.
    auto* raw = task.get();
    // Both end with the task's commands: at its finish, or when this component goes.
    (void)task->onUpdate()->Subscribe([this, raw, object](framework::IAnimationTask*) {
        auto* moved = object.get();
        if (!moved) return;
        moved->transform().SetPosition(raw->value());
        moved->transform().SetLocalScale(Vector3::one() * scaleCurve.Evaluate(raw->progress()));
    });
    (void)task->onFinish()->Subscribe([this](framework::IAnimationTask* finished) { Land(finished); });
    // Listed before Play, so that a finish during Play would still find its entry.
    flights_.push_back({task, object, false});
    task->Play();
    return task;
}

void CanvasObjectParticle::Land(const framework::IAnimationTask* task) {
    for (auto& flight : flights_)
        if (flight.task.get() == task) flight.landed = true;
}

void CanvasObjectParticle::OnDestroy() {
    for (auto& flight : flights_)
        if (flight.task) flight.task->Dispose();
    flights_.clear();
}

} // namespace rr::ui
