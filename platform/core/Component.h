#pragma once

#include "platform/core/EngineRoutine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

class GameObject;
class Transform;
// Declared by the physics module.
class Collider;
class Collision;

// A part of a GameObject, owned by it. Concrete types put RR_COMPONENT(Type) at the top of the class,
// override the hooks they need and declare their serialised fields once in DeclareFields.
//
// The hooks are called only by the engine: Awake and OnEnable inside Instantiate (or a scene load)
// for active objects; Start once before the first Update; OnDisable when disabled or deactivated
// (active-in-hierarchy already reads false); OnDestroy at teardown. While a component is disabled or
// its object inactive its hooks are skipped. An exception a hook throws is logged with the
// component's name and the frame goes on.
//
// Never call the empty base hooks (Component::Update and the like) from an override: the engine
// takes a call that reaches them as "this type has no such hook" and stops calling it.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // The object's name; setting it renames the object.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    bool TryGetComponent(Ref<T>& out) const;
    template <class T>
    void GetComponents(std::vector<Ref<T>>& out) const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<Ref<T>>& out, bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    // Behaviour-like state, true for components without an enabled switch.
    bool enabledSelf() const { return enabled_; }
    // Enabled and its object active in hierarchy: the hooks run.
    bool isActiveAndEnabled() const;

    // Engine routines owned by this component (see EngineRoutine.h). Starting one on an inactive
    // object logs an error and returns an empty handle.
    RoutineHandle StartRoutine(RoutineStep step);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // The single field declaration (copying, JSON, text dumps). Call the base's first.
    virtual void DeclareFields(FieldVisitor&) {}
    // A fresh default-constructed component of the same dynamic type (RR_COMPONENT provides it;
    // without it copies fall back to the type registry by name).
    virtual std::unique_ptr<Component> NewOfSameType() const { return nullptr; }

    // Which engine hooks the type overrides; RR_COMPONENT works it out from the type, so the frame
    // lists hold only components that have the hook. Without it every hook counts as present.
    static constexpr std::uint8_t kHasFixedUpdate = 1, kHasUpdate = 2, kHasLateUpdate = 4,
                                  kHasContactHooks = 8, kHasAllHooks = 15;
    virtual std::uint8_t EngineHookMask() const { return kHasAllHooks; }

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnAnimatorMove() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Behaviour's switch; plain components stay enabled.
    void SetEnabledInternal(bool enabled);

private:
    friend class ObjectAccess;
    friend class World;
    friend class HookDispatch;
    friend class ApplicationHooks;
    friend class GameObject;

    enum HookBit : std::uint8_t {
        kFixedUpdate = kHasFixedUpdate,
        kUpdate = kHasUpdate,
        kLateUpdate = kHasLateUpdate,
    };
    // The frame lists, one per per-frame hook; list k holds the components with hook bit 1 << k.
    enum FrameList : int { kFixedUpdateList = 0, kUpdateList = 1, kLateUpdateList = 2, kFrameHookCount = 3 };
    static constexpr std::uint8_t FrameHookBit(int list) { return static_cast<std::uint8_t>(1u << list); }
    static constexpr std::int32_t kNotListed = -1;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;  // Awake has run
    bool started_ = false; // Start has run
    bool startQueued_ = false;
    bool live_ = false;      // OnEnable ran and OnDisable has not since
    bool destroyed_ = false; // torn down; memory goes at the next safe point
    bool destroyPending_ = false;
    std::uint8_t hooks_ = kHasAllHooks; // set from EngineHookMask when attached
    std::int32_t frameIndex_[kFrameHookCount] = {kNotListed, kNotListed, kNotListed};
    std::int32_t startIndex_ = -1; // in the start queue while startQueued_
    std::int32_t routineCount_ = 0;
};

} // namespace rr::platform

#include "platform/core/GameObject.h"
