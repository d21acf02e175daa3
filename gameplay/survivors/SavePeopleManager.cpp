/*
 * Adds one entry per child whatever GetComponent finds, so `peopleCount` equals the list size and
 * index i is child i.
 */
#include "gameplay/survivors/SavePeopleManager.h"

#include "platform/core/GameObject.h"

namespace rr::gameplay {

void SavePeopleManager::Awake() {
    savePeople.clear();
    peopleCount = static_cast<std::int32_t>(transform().childCount());
    for (std::size_t i = 0; i < transform().childCount(); ++i)
        savePeople.push_back(transform().ChildAt(i).gameObject().GetComponent<SavePeople>());
}

} // namespace rr::gameplay
