#include "gameplay/utility/RandomizerEnableOne.h"

#include "platform/math/Random.h"

namespace rr::gameplay {

// Leaves nothing visible if the drawn entry is null, since the others are still hidden; an empty
// list makes no draw.
void RandomizerEnableOne::Randomize() {
    const int count = static_cast<int>(sceneObjects.size());
    const int drawn = count > 0 ? platform::Random::Default().Range(0, count) : 0;
    for (int i = 0; i < count; ++i)
        if (auto* object = sceneObjects[static_cast<std::size_t>(i)].get()) object->SetActive(i == drawn);
}

} // namespace rr::gameplay
