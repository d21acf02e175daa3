#pragma once

#include "framework/pools/IPoolable.h"
#include "framework/views/IViewModel.h"
#include "framework/views/ViewModel.h"
#include "platform/core/Behaviour.h"

#include <memory>
#include <typeindex>

namespace rr::framework {

// A scene component bound to one model at a time, through a plain view model it wraps. Destroying
// the component ends the binding. A subclass overriding OnDestroy calls this one.
template <class TModel>
class ComponentViewModel : public platform::Behaviour,
                           public IViewModel<TModel>,
                           public ITypeViewModel,
                           public IPoolable {
public:
    ~ComponentViewModel() override {
        // A component torn down without its OnDestroy (never woken) still ends what it bound.
        if (!viewModel->LifeTime()->IsTerminated()) viewModel->Release();
    }

    void Release() override {
        viewModel->Release();
        OnRelease();
    }
    const std::shared_ptr<ILifeTime>& LifeTime() const override { return viewModel->LifeTime(); }
    std::type_index Type() const override { return viewModel->Type(); }
    const IReadonlyRecycleReactiveProperty<TModel>& Model() const override { return viewModel->Model(); }

    void Initialize(TModel model) override {
        Release();
        viewModel->Initialize(std::move(model));
        OnInitialize(viewModel->Model().Value());
    }

protected:
    ComponentViewModel() : viewModel(std::make_shared<ViewModel<TModel>>()) {}

    virtual void OnInitialize(const TModel&) {}
    virtual void OnRelease() {}
    void OnDestroy() override { Release(); }

private:
    std::shared_ptr<ViewModel<TModel>> viewModel;
};

} // namespace rr::framework
