#pragma once

#include "platform/core/Asset.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/Subject.h"

#include <memory>
#include <stdexcept>

namespace rr::framework {

// A configuration asset that is a stream of T: subclasses push values into valueStream, users
// subscribe to the asset. Disposing drops the stream and its subscribers.
template <class T>
class AssetObservable : public platform::Asset,
                        public platform::rx::IObservable<T>,
                        public platform::rx::IDisposable {
public:
    void Dispose() override { valueStream.reset(); }

    std::shared_ptr<platform::rx::IObservable<T>> AsShared() const override {
        // Pipelines built on the asset keep it alive, and go through Subscribe below.
        if (auto self = weak_from_this().lock())
            return std::shared_ptr<platform::rx::IObservable<T>>(std::const_pointer_cast<platform::Asset>(self),
                                                                 const_cast<AssetObservable*>(this));
        return platform::rx::IObservable<T>::AsShared();
    }

protected:
    AssetObservable() : valueStream(std::make_shared<platform::rx::Subject<T>>()) {}
    // A copy of the asset is a stream of its own.
    AssetObservable(const AssetObservable& other)
        : platform::Asset(other), platform::rx::IObservable<T>(), platform::rx::IDisposable(),
          valueStream(std::make_shared<platform::rx::Subject<T>>()) {}

    platform::rx::DisposablePtr SubscribeCore(platform::rx::ObserverPtr<T> observer) const override {
        if (!valueStream) throw std::logic_error(std::string(TypeName()) + " was disposed");
        return valueStream->Subscribe(std::move(observer));
    }

    std::shared_ptr<platform::rx::Subject<T>> valueStream;
};

} // namespace rr::framework
