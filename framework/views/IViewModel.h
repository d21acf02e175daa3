#pragma once

#include "framework/lifetime/ILifeTime.h"
#include "framework/reactive/IRecycleReactiveProperty.h"

#include <memory>
#include <typeindex>

namespace rr::framework {

// Anything bound to a model: answers the model's type.
class ITypeViewModel {
public:
    virtual ~ITypeViewModel() = default;
    virtual std::type_index Type() const = 0;
};

// Bound to one model at a time. Initialize ends the previous binding first; Release ends it and
// leaves the binding unbound.
template <class TModel>
class IViewModel {
public:
    virtual ~IViewModel() = default;

    virtual void Release() = 0;
    // The binding lifetime: the same object across bindings.
    virtual const std::shared_ptr<ILifeTime>& LifeTime() const = 0;
    virtual std::type_index Type() const = 0;
    // A subscriber receives the current model at once and every later one.
    virtual const IReadonlyRecycleReactiveProperty<TModel>& Model() const = 0;
    virtual void Initialize(TModel model) = 0;
};

} // namespace rr::framework
