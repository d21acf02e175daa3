#pragma once

#include "framework/nodes/ILifeTimeCommand.h"
#include "framework/nodes/IPortValue.h"
#include "game/flow/ContextSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <memory>

namespace rr::game {

// For one run: a pooled copy of SourceComponent and a clone of SourceObject (when set) put their data
// into every context that arrives on the source port, after putting it into the target port; each
// context, none included, then goes on to the target port.
class ContextSourceCommand final : public framework::ILifeTimeCommand {
public:
    void Initialize(platform::Ref<platform::Transform> parent, std::shared_ptr<framework::IPortValue> source,
                    std::shared_ptr<framework::IPortValue> target);
    void Execute(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

    platform::Ref<ContextSourceComponent> SourceComponent;
    std::shared_ptr<ContextSourceObject> SourceObject;

private:
    void OnContext(const std::shared_ptr<framework::IContext>& context);

    platform::Ref<ContextSourceComponent> sourceComponent;
    std::shared_ptr<ContextSourceObject> sourceObject;
    std::shared_ptr<framework::IPortValue> sourcePort;
    std::shared_ptr<framework::IPortValue> targetPort;
    platform::Ref<platform::Transform> parentObject;
};

} // namespace rr::game
