/*
 * Forwards changes of single properties into one update signal per model, so a view can redraw on
 * any of them through one subscription. The button model also watches its cost list, and both
 * models drop these subscriptions when destroyed.
 */
#include "ui/garage/UpgradeItemUiModel.h"

#include <algorithm>
#include <sstream>

namespace rr::ui {

namespace {
// Builds a handler that ignores the new value and raises the subject. It keeps a reference, so the
// subject must outlive the subscription.
constexpr auto kRaise = [](platform::rx::Subject<platform::rx::Unit>& subject) {
    return [&subject](const auto&) { subject.OnNext(platform::rx::Unit{}); };
};
} // namespace

// A status change does not raise update; a view that depends on it subscribes to UpgradeStatus()
// itself.
UpgradeCommandUiModel::UpgradeCommandUiModel() {
    subscriptions_.Add(icon.Subscribe(kRaise(update)));
    subscriptions_.Add(title.Subscribe(kRaise(update)));
    subscriptions_.Add(cost->ObserveReset().Subscribe(kRaise(update)));
    subscriptions_.Add(cost->ObserveReplace().Subscribe(kRaise(update)));
    subscriptions_.Add(cost->ObserveRemove().Subscribe(kRaise(update)));
    subscriptions_.Add(cost->ObserveAdd().Subscribe(kRaise(update)));
}

UpgradeCommandUiModel::~UpgradeCommandUiModel() { subscriptions_.Dispose(); }

// Entries are despawned before Clear, which drops the list's pointers to them.
void UpgradeCommandUiModel::ClearCost() {
    for (const auto& entry : cost->Items())
        if (entry) entry->MakeDespawn();
    cost->Clear();
}

UpgradeItemUiModel::UpgradeItemUiModel() {
    subscriptions_.Add(title.Subscribe(kRaise(update)));
    subscriptions_.Add(level.Subscribe(kRaise(update)));
    subscriptions_.Add(icon.Subscribe(kRaise(update)));
    subscriptions_.Add(progress.Subscribe(kRaise(update)));
}

UpgradeItemUiModel::~UpgradeItemUiModel() { subscriptions_.Dispose(); }

// With maxProgress 3, progress goes from 1 to 2, then to 3, and stays there.
void UpgradeItemUiModel::ActivateProgress() {
    progress.SetValue(std::min(progress.Value() + 1, maxProgress.Value()));
}

// Values are printed raw: the level is 0-based and progress is -1 while no segment is filled.
std::string UpgradeItemUiModel::ToString() const {
    std::ostringstream text;
    text << "UPGRADE DATA TYPE :" << title.Value() << '\n'
         << "LEVEL :" << level.Value() << '\n'
         << "PROGRESS :" << progress.Value() << '\n'
         << "MAX LEVEL :" << maxLevel.Value() << '\n'
         << "MAX PROGRESS :" << maxProgress.Value() << '\n'
         << "=====================" << '\n';
    return text.str();
}

} // namespace rr::ui
