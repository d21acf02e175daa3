#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace rr::platform {

class Component;
class Asset;

// Type names of components and assets, so authored JSON can create them and copies can be made of
// the same dynamic type. Names are the class names, unique across the game (RR_COMPONENT_NAMED
// gives one of two same-named classes another name).
class TypeRegistry {
public:
    using ComponentFactory = std::unique_ptr<Component> (*)();
    using AssetFactory = std::shared_ptr<Asset> (*)();

    template <class T>
    static bool RegisterComponent(std::string_view name) {
        if constexpr (std::is_default_constructible_v<T>) {
            AddComponent(name, [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
        } else {
            AddComponent(name, nullptr);
        }
        return true;
    }
    template <class T>
    static bool RegisterAsset(std::string_view name) {
        if constexpr (std::is_default_constructible_v<T>) {
            AddAsset(name, [] { return std::shared_ptr<Asset>(std::make_shared<T>()); });
        } else {
            AddAsset(name, nullptr);
        }
        return true;
    }

    // Empty for an unknown name, a type without a default constructor, or a name that two types
    // claim (logged: authored data cannot tell them apart).
    static std::unique_ptr<Component> CreateComponent(std::string_view name);
    static std::shared_ptr<Asset> CreateAsset(std::string_view name);
    static bool HasComponent(std::string_view name);
    static bool HasAsset(std::string_view name);

private:
    static void AddComponent(std::string_view name, ComponentFactory factory);
    static void AddAsset(std::string_view name, AssetFactory factory);
};

} // namespace rr::platform

// Put at the top of every concrete component class: gives it its type name and registers it, so
// the engine can create it from authored JSON and copy it in Instantiate.
//     class PlayerCar : public Behaviour {
//         RR_COMPONENT(PlayerCar)
//     public: ...
#define RR_COMPONENT(T) RR_COMPONENT_NAMED(T, #T)

// The same under another registered name, for the rare class whose name another component already
// registers (two namespaces, one class name): authored JSON names it by `NAME`.
#define RR_COMPONENT_NAMED(T, NAME)                                                                          \
public:                                                                                                      \
    static constexpr std::string_view kTypeName = NAME;                                                      \
    std::string_view TypeName() const override {                                                             \
        return kTypeName;                                                                                    \
    }                                                                                                        \
    /* A hook is present when T's member is not the base's; a subclass without the macro counts all. */     \
    std::uint8_t EngineHookMask() const override {                                                           \
        using RrC_ = ::rr::platform::Component;                                                              \
        if (typeid(*this) != typeid(T)) return RrC_::kHasAllHooks;                                          \
        constexpr bool fixed = !std::is_same_v<decltype(&T::FixedUpdate), void (RrC_::*)()>;                 \
        constexpr bool update = !std::is_same_v<decltype(&T::Update), void (RrC_::*)()>;                     \
        constexpr bool late = !std::is_same_v<decltype(&T::LateUpdate), void (RrC_::*)()>;                   \
        using RrTrigger_ = void (RrC_::*)(::rr::platform::Collider&);                                        \
        using RrCollision_ = void (RrC_::*)(const ::rr::platform::Collision&);                               \
        constexpr bool contact = !std::is_same_v<decltype(&T::OnTriggerEnter), RrTrigger_> ||               \
                                 !std::is_same_v<decltype(&T::OnTriggerStay), RrTrigger_> ||                \
                                 !std::is_same_v<decltype(&T::OnTriggerExit), RrTrigger_> ||                \
                                 !std::is_same_v<decltype(&T::OnCollisionEnter), RrCollision_> ||           \
                                 !std::is_same_v<decltype(&T::OnCollisionStay), RrCollision_> ||            \
                                 !std::is_same_v<decltype(&T::OnCollisionExit), RrCollision_>;              \
        return static_cast<std::uint8_t>((fixed ? RrC_::kHasFixedUpdate : 0) | (update ? RrC_::kHasUpdate : 0) | \
                                         (late ? RrC_::kHasLateUpdate : 0) |                                 \
                                         (contact ? RrC_::kHasContactHooks : 0));                           \
    }                                                                                                        \
    std::unique_ptr<::rr::platform::Component> NewOfSameType() const override {                              \
        if constexpr (std::is_default_constructible_v<T>) {                                                  \
            return std::make_unique<T>();                                                                    \
        } else {                                                                                             \
            return nullptr;                                                                                  \
        }                                                                                                    \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    static inline const bool rrTypeRegistered_ = ::rr::platform::TypeRegistry::RegisterComponent<T>(NAME);

// The same for a shared asset type (configuration assets and the like).
#define RR_ASSET(T)                                                                                          \
public:                                                                                                      \
    static constexpr std::string_view kTypeName = #T;                                                        \
    std::string_view TypeName() const override {                                                             \
        return kTypeName;                                                                                    \
    }                                                                                                        \
    std::shared_ptr<::rr::platform::Asset> NewOfSameType() const override {                                  \
        if constexpr (std::is_default_constructible_v<T>) {                                                  \
            return std::make_shared<T>();                                                                    \
        } else {                                                                                             \
            return nullptr;                                                                                  \
        }                                                                                                    \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    static inline const bool rrTypeRegistered_ = ::rr::platform::TypeRegistry::RegisterAsset<T>(#T);
