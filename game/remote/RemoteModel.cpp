/*
 * Passes remote values to the setter bound to their key and prints the bound values through the
 * getters. The getters sit in a list, so ToString shows the keys in the order they were first
 * bound.
 */
#include "game/remote/RemoteModel.h"

namespace rr::game {
namespace {

// One string serves all calls, so its reserved space can be reused from one ToString to the next.
std::string& SharedBuffer() {
    static std::string buffer = [] {
        std::string text;
        text.reserve(200);
        return text;
    }();
    return buffer;
}

} // namespace

void RemoteModel::BindRemoteMethod(std::string_view key, Setter setter, Getter getter) {
    const std::string name(key);
    // The getter is called here because it is moved away further down. An empty getter gives an
    // empty default.
    auto value = getter ? getter() : platform::RemoteVariant{};
    valueSetters[name] = std::move(setter);
    bool replaced = false;
    for (auto& entry : valueGetters) {
        if (entry.first == name) {
            entry.second = std::move(getter);
            replaced = true;
            break;
        }
    }
    if (!replaced) valueGetters.emplace_back(name, std::move(getter));
    defaultValues.Set(name, std::move(value));
}

void RemoteModel::ApplyValue(std::string_view key, const platform::RemoteConfigValue& value) {
    const auto found = valueSetters.find(std::string(key));
    // A key without a usable setter is ignored silently.
    if (found == valueSetters.end() || !found->second) return;
    found->second(value);
}

void RemoteModel::Release() {
    defaultValues.Clear();
    valueSetters.clear();
}

std::string RemoteModel::ToString() const {
    auto& buffer = SharedBuffer();
    buffer.clear();
    for (const auto& [key, getter] : valueGetters) {
        buffer += '\n';
        buffer += key;
        buffer += " : ";
        if (getter) platform::AppendRemoteVariantText(buffer, getter());
    }
    return buffer;
}

} // namespace rr::game
