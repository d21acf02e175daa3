/*
 * Stores published values and passes them on to connected writers, with IsWalking() as the guard
 * against loops between port values. In a loop from A to B and back to A, A stores and forwards, B
 * does the same, and the second arrival at A is logged and dropped. B then signals its change
 * before A does.
 */
#include "framework/nodes/GamePortValue.h"

#include "framework/logging/GameLog.h"

namespace rr::framework {

GamePortValue::GamePortValue()
    : portValueChanged(std::make_unique<platform::rx::ReactiveCommand<platform::rx::Unit>>()) {
    Initialize();
}

void GamePortValue::Initialize() {
    if (initialized) return;
    context = std::make_shared<EntityContext>();
    broadcaster = std::make_unique<TypeDataBrodcaster>();
    initialized = true;
}

// Only names the value. Writers and subscribers are untouched, since Initialize() returns early
// once the constructor has run it.
void GamePortValue::ConnectToPort(std::string_view portName) {
    name = std::string(portName);
    Initialize();
}

void GamePortValue::PublishValue(const ContextType& type, const void* value) {
    // Reached again through its own writers: storing and signalling once more would only repeat
    // the cycle.
    if (broadcaster->IsWalking()) {
        GameLog::LogError("Writer cycle: port value '" + name +
                          "' was reached again by its own publish; cut");
        return;
    }
    context->PublishValue(type, value);
    broadcaster->PublishValue(type, value);
    // Last, so that a handler already reads the new value from the context.
    portValueChanged->Execute(platform::rx::Unit{});
}

void GamePortValue::CleanUp() {
    if (broadcaster->IsWalking()) {
        GameLog::LogError("Writer cycle: port value '" + name +
                          "' was reached again by its own clean-up; cut");
        return;
    }
    context->CleanUp();
    broadcaster->CleanUp();
}

void GamePortValue::RemoveAllConnections() {
    broadcaster->CleanUp();
}

void GamePortValue::Release() {
    CleanUp();
    RemoveAllConnections();
}

} // namespace rr::framework
