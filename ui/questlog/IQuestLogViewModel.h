#pragma once

#include "ui/menu/IMainMenuStateController.h"

#include <functional>
#include <memory>
#include <vector>

namespace rr::ui {

class IQuestLogViewModel {
public:
    virtual ~IQuestLogViewModel() = default;
    virtual void Close() = 0;
};

// The menu's quest log closes back to the main window, wherever it was opened from.
class MainMenuQuestLogViewModel final : public IQuestLogViewModel {
public:
    explicit MainMenuQuestLogViewModel(std::shared_ptr<IMainMenuStateController> stateController)
        : stateController(std::move(stateController)) {}

    void Close() override {
        if (stateController) stateController->ActivateState(MainMenuState::Main);
    }

private:
    std::shared_ptr<IMainMenuStateController> stateController;
};

// The level-end scene's quest log: closing it runs whatever the scene hung on it.
class LevelProgressQuestLogViewModel final : public IQuestLogViewModel {
public:
    using Handler = std::function<void()>;
    using HandlerId = std::size_t;

    HandlerId AddOnClose(Handler handler) {
        onClose.push_back({++lastId, std::move(handler)});
        return lastId;
    }
    void RemoveOnClose(HandlerId id) {
        std::erase_if(onClose, [id](const auto& entry) { return entry.first == id; });
    }

    void Close() override {
        // A copy: a handler may remove itself.
        const auto handlers = onClose;
        for (const auto& [id, handler] : handlers)
            if (handler) handler();
    }

private:
    std::vector<std::pair<HandlerId, Handler>> onClose;
    HandlerId lastId = 0;
};

} // namespace rr::ui
