#pragma once

#include "framework/context/EntityContext.h"
#include "framework/context/IContext.h"
#include "platform/core/Behaviour.h"

#include <memory>

namespace rr::framework {

// A scene component that owns one typed data context, made with the component. The component never
// releases or disposes it.
class EntityComponent : public platform::Behaviour {
    RR_COMPONENT(EntityComponent)

public:
    std::shared_ptr<IContext> Context() const { return _context; }

private:
    std::shared_ptr<EntityContext> _context = std::make_shared<EntityContext>();
};

} // namespace rr::framework
