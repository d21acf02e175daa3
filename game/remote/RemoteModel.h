#pragma once

#include "framework/pools/IPoolable.h"
#include "game/remote/IRemoteValue.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rr::game {

// A key-bound value store: per remote key the setter that writes a remote value into a game model,
// the getter that reads the model's current value and the default taken from the getter.
class RemoteModel final : public IRemoteValue, public framework::IPoolable {
public:
    using Setter = std::function<void(const platform::RemoteConfigValue&)>;
    using Getter = std::function<platform::RemoteVariant()>;

    // Binding a key again replaces its setter and getter; the default is read from the getter now.
    void BindRemoteMethod(std::string_view key, Setter setter, Getter getter);

    const platform::RemoteDefaults& GetDefault() override { return defaultValues; }
    void ApplyValue(std::string_view key, const platform::RemoteConfigValue& value) override;
    // Back to the pool: the defaults and setters go, the getters stay.
    void Release() override;

    // One line per getter, each preceded by a line break: "key : value". Main thread only: every
    // instance writes into one shared buffer.
    std::string ToString() const;

private:
    platform::RemoteDefaults defaultValues;
    std::unordered_map<std::string, Setter> valueSetters;
    std::vector<std::pair<std::string, Getter>> valueGetters;
};

} // namespace rr::game
