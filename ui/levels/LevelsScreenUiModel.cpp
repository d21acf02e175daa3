/*
 * Funnels changes of six separate values into one `ValueChanged` signal, so a listener needs a
 * single subscription.
 */
#include "ui/levels/LevelsScreenUiModel.h"

namespace rr::ui {

LevelsScreenUiModel::LevelsScreenUiModel() {
    const auto changed = [this](const auto&) { ValueChanged.Execute(); };
    ownValues_.Add(ChapterTitle.Subscribe(changed));
    ownValues_.Add(LevelTitle.Subscribe(changed));
    ownValues_.Add(Description.Subscribe(changed));
    ownValues_.Add(CompleteLevels.Subscribe(changed));
    ownValues_.Add(TotalLevels.Subscribe(changed));
    ownValues_.Add(IsLocked.Subscribe(changed));
}

LevelsScreenUiModel::~LevelsScreenUiModel() {
    // Runs before the members are destroyed, so no callback can reach a dead `ValueChanged`.
    ownValues_.Dispose();
}

} // namespace rr::ui
