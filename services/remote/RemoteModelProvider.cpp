/*
 * Keeps the list of registered remote values and runs the reloads that feed them. Executing the
 * reload command disposes the reload still running and subscribes to a new one from the loader,
 * which gets the provider itself as its model. Calls made on that model then reach every
 * registered value: GetDefault gathers their defaults and ApplyValue passes each key on to all of
 * them.
 */
#include "services/remote/RemoteModelProvider.h"

#include "framework/lifetime/DisposableAction.h"
#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/logging/GameLog.h"
#include "framework/pools/ClassPool.h"
#include "platform/rx/Disposable.h"

#include <algorithm>

namespace rr::services {

RemoteModelProvider::RemoteModelProvider(std::shared_ptr<IRemoteConfigurationLoader> loader)
    : loader(std::move(loader)) {
    lifeTime = lifeTimeDefinition.LifeTime();
    // The command is a member: the subscription cannot outlive the provider.
    framework::RxLifetimeExtension::AddTo(reloadCommand.Subscribe([this] { Reload(); }), lifeTime);
}

RemoteModelProvider::~RemoteModelProvider() {
    if (auto running = std::move(reloadDisposable)) running->Dispose();
    lifeTimeDefinition.Terminate();
}

void RemoteModelProvider::Reload() {
    // The handle leaves the member before it is disposed, so code run by Dispose does not find the
    // old reload there.
    if (auto running = std::move(reloadDisposable)) running->Dispose();
    if (!loader) {
        framework::GameLog::LogError("RemoteModelProvider: no loader; nothing is reloaded");
        return;
    }
    // Unlike shared_from_this, which would throw, this gives null for a provider no shared_ptr
    // owns.
    auto self = weak_from_this().lock();
    if (!self) {
        framework::GameLog::LogError(
            "RemoteModelProvider: reload requested of a provider not held by shared_ptr");
        return;
    }
    // Errors that reach here were not the service's own; the stream's default handler logs them.
    reloadDisposable = loader->UpdateRemoteAsync(std::move(self)).Subscribe([] {});
}

platform::rx::DisposablePtr RemoteModelProvider::Register(std::shared_ptr<game::IRemoteValue> remoteValue) {
    if (!remoteValue) return platform::rx::Disposable::Empty();
    // The handle keeps only the address, for comparison; ownership stays with the list. A value
    // registered twice has two entries, and each handle removes one.
    const auto* key = remoteValue.get();
    remoteValues.push_back(std::move(remoteValue));
    auto handle = framework::ClassPool::Spawn<framework::DisposableAction>();
    // Weak: a handle disposed after the provider is gone has nothing to remove.
    handle->Initialize([weak = weak_from_this(), key, this] {
        if (!weak.expired()) Unregister(key);
    });
    return handle;
}

void RemoteModelProvider::Unregister(const game::IRemoteValue* remoteValue) {
    const auto found = std::find_if(remoteValues.begin(), remoteValues.end(),
                                    [remoteValue](const auto& value) { return value.get() == remoteValue; });
    // Release may have emptied the list before the handle is disposed, so finding nothing is
    // normal.
    if (found != remoteValues.end()) remoteValues.erase(found);
}

const platform::RemoteDefaults& RemoteModelProvider::GetDefault() {
    // Rebuilt on each call, so defaults of unregistered values drop out. The returned reference is
    // to this member, and the next call rewrites what an earlier caller still holds.
    defaultValues.Clear();
    for (const auto& value : remoteValues) {
        for (const auto& [key, fallback] : value->GetDefault())
            defaultValues.Set(key, fallback);
    }
    return defaultValues;
}

void RemoteModelProvider::ApplyValue(std::string_view key, const platform::RemoteConfigValue& value) {
    // A copy: a setter may register or unregister values.
    const auto values = remoteValues;
    // The copied pointers also keep a value alive if it is unregistered midway; it still receives
    // this key, while one registered midway does not.
    for (const auto& remote : values)
        remote->ApplyValue(key, value);
}

} // namespace rr::services
