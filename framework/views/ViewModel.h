#pragma once

#include "framework/lifetime/LifeTimeDefinition.h"
#include "framework/pools/IPoolable.h"
#include "framework/reactive/RecycleReactiveProperty.h"
#include "framework/views/IViewModel.h"

#include <memory>
#include <typeindex>
#include <utility>

namespace rr::framework {

// A plain binding of one model: the model sits in a recycled cell that the binding lifetime releases
// when the binding ends, so everything subscribed to the cell or registered with the lifetime ends
// with it.
template <class TModel>
class ViewModel : public IViewModel<TModel>,
                  public ITypeViewModel,
                  public IPoolable,
                  public std::enable_shared_from_this<ViewModel<TModel>> {
public:
    ViewModel() : contextModel(std::make_shared<RecycleReactiveProperty<TModel>>()) {}
    ViewModel(const ViewModel&) = delete;
    ViewModel& operator=(const ViewModel&) = delete;

    void Release() override {
        // A clean-up of the binding may drop the last other reference to this view model.
        const auto keepAlive = this->weak_from_this().lock();
        lifeTimeDefinition.Terminate();
        OnRelease();
    }
    const std::shared_ptr<ILifeTime>& LifeTime() const override { return lifeTimeDefinition.LifeTime(); }
    std::type_index Type() const override { return typeid(TModel); }
    const IReadonlyRecycleReactiveProperty<TModel>& Model() const override { return *contextModel; }

    void Initialize(TModel model) override {
        Release();
        lifeTimeDefinition.Release();
        contextModel->SetValue(std::move(model));
        // Owned by this object, as is the lifetime: a plain pointer keeps the callback small.
        lifeTimeDefinition.LifeTime()->AddCleanUpAction([cell = contextModel.get()] { cell->Release(); });
        OnInitialize(contextModel->Value());
    }

protected:
    virtual void OnInitialize(const TModel&) {}
    virtual void OnRelease() {}

private:
    LifeTimeDefinition lifeTimeDefinition;
    std::shared_ptr<RecycleReactiveProperty<TModel>> contextModel;
};

} // namespace rr::framework
