#pragma once

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/nodes/ILifeTimeCommand.h"
#include "framework/nodes/IPortValue.h"

#include <functional>
#include <memory>

namespace rr::game {

// For one run: every T on the port (the latest at once, then each later one) that the validator
// accepts, or every T without a validator, goes to the action.
template <class T>
class ActionConditionCommand final : public framework::ILifeTimeCommand {
public:
    ActionConditionCommand(std::function<void(const T&)> action, std::function<bool(const T&)> validator,
                           std::shared_ptr<framework::IPortValue> port)
        : port(std::move(port)), action(std::move(action)), validator(std::move(validator)) {}

    void Execute(const std::shared_ptr<framework::ILifeTime>& lifeTime) override {
        if (!port) return;
        framework::RxLifetimeExtension::AddTo(port->Receive<T>().Subscribe([this](const T& value) {
            if (validator && !validator(value)) return;
            if (action) action(value);
        }),
                                              lifeTime);
    }

private:
    std::shared_ptr<framework::IPortValue> port;
    std::function<void(const T&)> action;
    std::function<bool(const T&)> validator;
};

} // namespace rr::game
