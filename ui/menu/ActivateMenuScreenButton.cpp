/*
 * Publishes the window chosen in the scene on the default message broker when the command is
 * executed.
 */
#include "ui/menu/ActivateMenuScreenButton.h"

#include "platform/rx/MessageBroker.h"
#include "ui/menu/ActivateMenuState.h"

namespace rr::ui {

void ActivateMenuScreenButton::Execute() {
    platform::rx::MessageBroker::Default().Publish(ActivateMenuState{screenType});
}

} // namespace rr::ui
