#pragma once

#include "framework/context/IContext.h"
#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/nodes/GameNodeExtension.h"
#include "framework/nodes/ILifeTimeCommand.h"
#include "framework/nodes/IPortValue.h"
#include "framework/utils/EnumValue.h"

#include <map>
#include <memory>

namespace rr::game {

// One port value per value of TEnum, named after it. For one run, each TEnum on the source routes
// the source's current context to the port of that value and none to every other port, in
// ascending order of value.
template <class TEnum>
class EnumContextPortsCommand final : public framework::ILifeTimeCommand {
public:
    EnumContextPortsCommand(framework::IGameNode& node, std::shared_ptr<framework::IPortValue> source,
                            framework::PortIO direction)
        : source(std::move(source)) {
        const auto& values = framework::EnumValue<TEnum>::Values();
        const auto& names = framework::EnumValue<TEnum>::Names();
        for (std::size_t i = 0; i < values.size(); ++i)
            ports[values[i]] = framework::GameNodeExtension::UpdatePortValue(node, names[i], direction).first;
    }

    void Execute(const std::shared_ptr<framework::ILifeTime>& lifeTime) override {
        if (!source) return;
        framework::RxLifetimeExtension::AddTo(
            source->template Receive<TEnum>().Subscribe([this](const TEnum& value) {
                auto context = source->template Get<std::shared_ptr<framework::IContext>>();
                for (const auto& [key, port] : ports) {
                    port->template Publish<std::shared_ptr<framework::IContext>>(key == value ? context
                                                                                              : nullptr);
                }
            }),
            lifeTime);
    }

    const std::map<TEnum, std::shared_ptr<framework::IPortValue>>& Ports() const { return ports; }

private:
    std::shared_ptr<framework::IPortValue> source;
    std::map<TEnum, std::shared_ptr<framework::IPortValue>> ports;
};

} // namespace rr::game
