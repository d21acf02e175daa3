/*
 * Hides the child figures at start, then shows the next one in child order for each PeopleAddToCar
 * message until it is disabled.
 */
#include "gameplay/survivors/PeopleInCar.h"

#include "gameplay/level/LevelMessages.h"
#include "platform/rx/MessageBroker.h"

#include <utility>

namespace rr::gameplay {

void PeopleInCar::Start() {
    peoples.clear();
    for (std::size_t i = 0; i < transform().childCount(); ++i) {
        platform::GameObject& child = transform().ChildAt(i).gameObject();
        child.SetActive(false);
        peoples.emplace_back(&child);
    }
    subscription_ = platform::rx::MessageBroker::Default().Receive<PeopleAddToCar>().Subscribe(
        [this](const PeopleAddToCar& m) { ShowPeopleToCar(m.peopleAdd); });
}

void PeopleInCar::OnDisable() {
    // Emptying the handle before disposing lets OnDestroy call this again without effect.
    if (auto s = std::exchange(subscription_, nullptr)) s->Dispose();
}

void PeopleInCar::ShowPeopleToCar(std::int32_t) {
    // Boardings beyond the last figure show nothing but are still counted.
    if (peopleNumber >= 0 && static_cast<std::size_t>(peopleNumber) < peoples.size())
        if (auto* figure = peoples[static_cast<std::size_t>(peopleNumber)].get()) figure->SetActive(true);
    ++peopleNumber;
}

} // namespace rr::gameplay
