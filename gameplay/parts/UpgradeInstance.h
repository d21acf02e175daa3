#pragma once

#include "framework/pools/IPoolable.h"
#include "game/profile/VehicleUpgradeModel.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace rr::gameplay {

// The views spawned for one part; going back to its class pool sends them back to theirs.
class UpgradeInstance final : public framework::IPoolable {
public:
    game::VehicleItemType UpgradeType = game::VehicleItemType::Engine;
    std::vector<platform::Ref<platform::GameObject>> objects;

    void Release() override;
};

} // namespace rr::gameplay
