#pragma once

namespace rr::ui {

class ITopPanelUiController {
public:
    virtual ~ITopPanelUiController() = default;
    // Shows the gold the player holds now.
    virtual void UpgradeResourceCounter() = 0;
};

} // namespace rr::ui
