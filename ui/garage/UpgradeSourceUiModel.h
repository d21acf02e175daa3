/*
 * Splits the main upgrade button's state into an interface for readers and a concrete model whose
 * public reactive fields are written directly. Views subscribe through const references and send
 * presses back through the command. The properties are independent here: no setter links them, so
 * whoever writes them keeps source, title and cost in step.
 */
#pragma once

#include "game/messages/UpgradeButtonActionMessage.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/garage/UpgradeItemUiModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rr::ui {

// The main upgrade button as its views read it.
class IUpgradeSourceUiModel {
public:
    // Virtual so that deleting through an interface pointer runs the implementation's destructor.
    virtual ~IUpgradeSourceUiModel() = default;
    // The cost of what is offered; a line with a limit reads as held of needed.
    virtual std::shared_ptr<ResourceUiModels> Resources() const = 0;
    // Notified on every refresh, changed or not.
    virtual const platform::rx::IReadOnlyReactiveProperty<game::UpgradeSource>& Source() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::string>& Title() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsActive() const = 0;
    // The vehicles' total upgrade count.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Level() const = 0;
    // The line of the part offered, or none.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<IUpgradeUiModel>>& UpgradeProgress() const = 0;
    // Returned non-const because a view has to execute it; the work is done by whoever subscribes.
    virtual platform::rx::ReactiveCommand<>& Upgrade() = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Force() const = 0;
};

// The getters return references into this object, so a reference must not be kept longer than the
// model.
class UpgradeSourceUiModel final : public IUpgradeSourceUiModel {
public:
    // Kept as the concrete collection for the writer; Resources() shares ownership of the same
    // object under its base type.
    std::shared_ptr<ResourceUiModelCollection> resources = std::make_shared<ResourceUiModelCollection>();
    // A new model reads as Ads, not None, until the first write.
    platform::rx::ReactiveProperty<game::UpgradeSource> source{game::UpgradeSource::Ads};
    platform::rx::ReactiveProperty<std::string> title;
    platform::rx::ReactiveProperty<std::int32_t> level{0};
    platform::rx::ReactiveProperty<bool> isActive{false};
    platform::rx::ReactiveCommand<> upgrade;
    // Starts as a null pointer, which is how having no part on offer reads, so check it before
    // use.
    platform::rx::ReactiveProperty<std::shared_ptr<IUpgradeUiModel>> upgradeProgress;
    platform::rx::ReactiveProperty<std::int32_t> forceValue{0};

    std::shared_ptr<ResourceUiModels> Resources() const override { return resources; }
    const platform::rx::IReadOnlyReactiveProperty<game::UpgradeSource>& Source() const override { return source; }
    const platform::rx::IReadOnlyReactiveProperty<std::string>& Title() const override { return title; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return isActive; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Level() const override { return level; }
    const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<IUpgradeUiModel>>& UpgradeProgress() const override {
        return upgradeProgress;
    }
    platform::rx::ReactiveCommand<>& Upgrade() override { return upgrade; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Force() const override { return forceValue; }
};

} // namespace rr::ui
