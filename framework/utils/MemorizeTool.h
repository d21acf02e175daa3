#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace rr::framework {

class MemorizeTool {
public:
    // A function that calls `factory` once per distinct key and serves the stored result afterwards.
    // Results live as long as the returned function (and its copies); the map is never trimmed. A
    // factory that throws stores nothing for that key.
    template <class TKey, class TData, class Factory>
    static std::function<const TData&(const TKey&)> Create(Factory factory) {
        using Map =
            std::conditional_t<Hashable<TKey>, std::unordered_map<TKey, TData>, std::map<TKey, TData>>;
        auto cache = std::make_shared<Map>();
        return [cache, factory = std::move(factory)](const TKey& key) -> const TData& {
            auto found = cache->find(key);
            if (found != cache->end()) return found->second;
            TData data = factory(key);
            return cache->emplace(key, std::move(data)).first->second;
        };
    }

private:
    template <class K>
    static constexpr bool Hashable = requires(const K& k) {
        std::hash<K>{}(k);
    };
};

} // namespace rr::framework
