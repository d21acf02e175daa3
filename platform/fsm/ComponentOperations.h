#pragma once

#include "platform/core/GameObject.h"
#include "platform/fsm/FsmParam.h"
#include "platform/fsm/FsmValue.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace rr::platform::fsm {

// The operations of component types that authored machines call by name ("CallOperation").
// A component type registers its operations next to its type, once per process:
//     static inline const bool rrOperations_ = fsm::ComponentOperations::Register<MenuGameZombieCounter>(
//         "AddCounter", &MenuGameZombieCounter::AddCounter);
// Arguments are ints, bools, floats and strings (taken as std::string_view or const std::string&).
class ComponentOperations {
public:
    using Invoker = std::function<void(Component&, std::span<const AnyParam>)>;
    using Finder = Ref<Component> (*)(const GameObject&);

    struct Operation {
        std::vector<VarType> parameters;
        Invoker invoke;
    };

    template <class T, class... A>
    static bool Register(std::string_view operation, void (T::*method)(A...)) {
        static_assert(std::is_base_of_v<Component, T>);
        Add(T::kTypeName, [](const GameObject& o) { return Ref<Component>(o.GetComponent<T>().get()); },
            operation,
            Operation{{KindOf<A>()...}, [method](Component& c, std::span<const AnyParam> args) {
                          Call<T, A...>(static_cast<T&>(c), method, args, std::index_sequence_for<A...>{});
                      }});
        return true;
    }

    // True when the component type registered any operation.
    static bool HasType(std::string_view type);
    // The operation, or null.
    static const Operation* Find(std::string_view type, std::string_view operation);
    // The first live component of that registered type (or derived from it) on the object.
    static Ref<Component> FindComponent(std::string_view type, const GameObject& object);

private:
    static void Add(std::string_view type, Finder finder, std::string_view operation, Operation op);

    template <class A>
    static constexpr VarType KindOf() {
        using B = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<B, bool>) return VarType::Bool;
        else if constexpr (std::is_same_v<B, float>) return VarType::Float;
        else if constexpr (std::is_same_v<B, std::string_view> || std::is_same_v<B, std::string>)
            return VarType::String;
        else {
            static_assert(std::is_same_v<B, std::int32_t>, "operation arguments: int32, bool, float, string");
            return VarType::Int;
        }
    }

    template <class A>
    static decltype(auto) Read(const AnyParam& p) {
        using B = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<B, bool>) return p.Get().AsBool();
        else if constexpr (std::is_same_v<B, float>) return p.Get().AsFloat();
        else if constexpr (std::is_same_v<B, std::int32_t>) return p.Get().AsInt();
        else return static_cast<const std::string&>(p.Get().AsString());
    }

    template <class T, class... A, std::size_t... I>
    static void Call(T& c, void (T::*method)(A...), [[maybe_unused]] std::span<const AnyParam> args,
                     std::index_sequence<I...>) {
        (c.*method)(Read<A>(args[I])...);
    }
};

} // namespace rr::platform::fsm
