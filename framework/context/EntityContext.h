#pragma once

#include "framework/context/IContext.h"
#include "framework/context/TypeData.h"
#include "framework/lifetime/LifeTimeDefinition.h"

#include <memory>

namespace rr::framework {

// A typed data context with a lifetime definition. Release() ends the values and then the current run
// of the lifetime (which opens again); CleanUp() ends the values only; Dispose() releases and puts the
// context on the class pool of EntityContext. Owners make their contexts new.
class EntityContext final : public IContext, public std::enable_shared_from_this<EntityContext> {
public:
    EntityContext() = default;
    EntityContext(const EntityContext&) = delete;
    EntityContext& operator=(const EntityContext&) = delete;

    void Release() override;
    void PublishValue(const ContextType& type, const void* value) override {
        _typeData.PublishValue(type, value);
    }
    std::shared_ptr<IValueContainerStatus> ReceiveSlot(const ContextType& type) override {
        return _typeData.ReceiveSlot(type);
    }
    void CleanUp() override { _typeData.CleanUp(); }
    const void* GetValue(const ContextType& type) override { return _typeData.GetValue(type); }
    void Dispose() override;

private:
    TypeData _typeData;
    LifeTimeDefinition _lifeTimeDefinition;
};

} // namespace rr::framework
