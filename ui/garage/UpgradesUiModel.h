#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "ui/garage/UpgradeItemUiModel.h"

#include <memory>
#include <vector>

namespace rr::ui {

// The per-part upgrade panel: one line per upgradable part of the vehicle shown, in the order of
// its upgrade table. Lines are made on demand and never removed, so a vehicle with fewer parts
// leaves the extra lines as they were.
class IUpgradesUiModel {
public:
    virtual ~IUpgradesUiModel() = default;
    virtual const std::vector<std::shared_ptr<IUpgradeUiModel>>& UpgradeModels() const = 0;
    // Whether the player owns the vehicle shown.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
};

class UpgradesUiModel final : public IUpgradesUiModel {
public:
    platform::rx::ReactiveProperty<bool> isUnlocked{false};

    const std::vector<std::shared_ptr<IUpgradeUiModel>>& UpgradeModels() const override { return lines_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return isUnlocked; }

    std::size_t Count() const { return upgradeModels_.size(); }
    UpgradeItemUiModel& At(std::size_t index) { return *upgradeModels_.at(index); }
    void Append() {
        auto line = std::make_shared<UpgradeItemUiModel>();
        lines_.push_back(line);
        upgradeModels_.push_back(std::move(line));
    }

private:
    std::vector<std::shared_ptr<UpgradeItemUiModel>> upgradeModels_;
    std::vector<std::shared_ptr<IUpgradeUiModel>> lines_;
};

} // namespace rr::ui
