/*
 * Switches the three picture objects by comparing each slot with the index; an unset slot is
 * skipped.
 */
#include "ui/effects/SetCarInChapter.h"

namespace rr::ui {

void SetCarInChapter::SetCar(std::int32_t index) {
    const platform::Ref<platform::GameObject> cars[] = {car1, car2, car3};
    for (std::int32_t i = 0; i < 3; ++i)
        if (cars[i]) cars[i]->SetActive(i == index);
}

} // namespace rr::ui
