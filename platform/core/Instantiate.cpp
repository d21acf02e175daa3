/*
 * Copies object hierarchies and assets by making blank objects of the same types and then passing
 * each original's declared fields to its copy through a tape. World::Copy works in passes:
 * CopyTree builds the whole tree and fills a plan with original-to-copy pairs, the pairs are
 * sorted, and only then are fields transferred, so that references inside the tree can be
 * redirected. Placement follows, with waking held back until it is done. The free functions
 * resolve their handles first, and an empty one gives an empty result or no action.
 */
#include "platform/core/Instantiate.h"

#include "platform/core/FieldTape.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>

namespace rr::platform {

namespace {
struct CopyPlan {
    std::vector<std::pair<Component*, Component*>> components; // original, copy
    // Holds GameObject pairs as well as component pairs, since a field may refer to either.
    FieldTape::Remap remap;
    FieldTape tape;
};
} // namespace

// Builds the bare copy of one object, then recurses into its children, adding pairs to the plan on
// the way. Declared fields are not transferred yet. `planPtr` must point at a CopyPlan.
GameObject& World::CopyTree(GameObject& original, Transform* parent, void* planPtr) {
    auto& plan = *static_cast<CopyPlan*>(planPtr);
    GameObject& copy = NewObject(original.name(), activeScene);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    if (parent) {
        SetParent(*copy.transform_, parent, false);
    } else {
        UpdateActiveState(copy);
    }
    plan.remap.emplace_back(&original, &copy);
    plan.remap.emplace_back(original.transform_, copy.transform_);
    // The new object already has its Transform, so that pair is recorded here and the loop below
    // starts at 1.
    plan.components.emplace_back(original.transform_, copy.transform_);
    for (std::size_t k = 1; k < original.components_.size(); ++k) {
        Component& oc = *original.components_[k];
        // Dropping destroyed components can shift the indices in the copy, which is why
        // CorrespondingComponent counts live components instead of using an index.
        if (oc.destroyed_) continue;
        auto nc = oc.NewOfSameType();
        if (!nc) nc = TypeRegistry::CreateComponent(oc.TypeName());
        if (!nc) {
            Log::Error(
                fmt::format("Instantiate: component type '{}' on '{}' cannot be made (no RR_COMPONENT or "
                            "no default constructor); left out",
                            oc.TypeName(), original.name()));
            continue;
        }
        nc->enabled_ = oc.enabled_;
        // Both pairs are recorded before the move below empties `nc`.
        plan.remap.emplace_back(&oc, nc.get());
        plan.components.emplace_back(&oc, nc.get());
        AttachComponent(copy, std::move(nc));
    }
    for (std::size_t i = 0; i < original.transform_->children_.size(); ++i) {
        CopyTree(*original.transform_->children_[i]->gameObject_, copy.transform_, planPtr);
    }
    return copy;
}

// Returns null for a destroyed original or an unusable parent. Both checks come before
// SuspendWaking, so these exits leave nothing to resume.
GameObject* World::Copy(GameObject& original, Transform* parent, bool worldPositionStays,
                        const Vector3* position, const Quaternion* rotation) {
    if (original.destroyed_) return nullptr;
    if (parent && (parent->gameObject_->destroyed_ || parent->gameObject_->isTemplate())) {
        Log::Error(fmt::format("Instantiate: '{}' cannot be placed under a template or destroyed parent",
                               original.name()));
        return nullptr;
    }
    SuspendWaking();
    // Plans and tapes are reused (a copy's Awake may instantiate more, one level deeper).
    static std::vector<std::unique_ptr<CopyPlan>> plans;
    static std::size_t depth = 0;
    if (depth == plans.size()) plans.push_back(std::make_unique<CopyPlan>());
    // Each plan sits behind a unique_ptr, so this reference stays valid if a nested copy grows the
    // vector.
    CopyPlan& plan = *plans[depth++];
    plan.components.clear();
    plan.remap.clear();
    // Built without a parent even when one is given: if `parent` lies inside the original,
    // attaching now would add the copy to a child list that CopyTree is still walking.
    GameObject& root = CopyTree(original, nullptr, &plan);
    // Waking runs component code that may destroy the new root; the handle then yields null
    // instead of a dangling pointer.
    Ref<GameObject> rootRef(&root);
    // std::less gives a total order even for pointers to unrelated objects, which a plain < does
    // not promise.
    std::sort(plan.remap.begin(), plan.remap.end(),
              [](const auto& a, const auto& b) { return std::less<const Object*>()(a.first, b.first); });
    FieldTape& tape = plan.tape;
    // Needs the complete remap table: a field on the root may refer to a component deep in a
    // child, and a child's field may refer back to the root.
    for (auto& [from, to] : plan.components) {
        tape.Record([from](FieldVisitor& v) { from->DeclareFields(v); });
        tape.Replay([to](FieldVisitor& v) { to->DeclareFields(v); }, &plan.remap);
    }
    Transform& t = *root.transform_;
    ObjectAccess::SetRawName(root, original.name() + "(Clone)");
    // An explicit placement is in world space, so it is set while the copy is still parentless and
    // then kept through SetParent. Whichever of the two is missing comes from the original's world
    // value.
    if (position || rotation) {
        t.SetPosition(position ? *position : original.transform_->position());
        t.SetRotation(rotation ? *rotation : original.transform_->rotation());
        if (parent) SetParent(t, parent, true);
    } else if (parent && !worldPositionStays) {
        SetParent(t, parent, false);
    } else {
        // The replayed fields hold local placement, which would be wrong without the original's
        // parent. With no rotation or scale, an original at local x = 1 under a parent at x = 10
        // gives a copy at x = 11.
        t.SetPosition(original.transform_->position());
        t.SetRotation(original.transform_->rotation());
        if (parent) SetParent(t, parent, true);
    }
    // The plan is finished with, so a copy made by an Awake during ResumeWaking can take this
    // level again.
    --depth;
    ResumeWaking();
    return rootRef.get();
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original) {
    GameObject* o = original.get();
    return o ? Ref<GameObject>(World::Get().Copy(*o, nullptr, false, nullptr, nullptr)) : Ref<GameObject>();
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original, Transform* parent, bool worldPositionStays) {
    GameObject* o = original.get();
    return o ? Ref<GameObject>(World::Get().Copy(*o, parent, worldPositionStays, nullptr, nullptr))
             : Ref<GameObject>();
}

// A given position selects the first placement branch in Copy, so the `true` passed here is not
// consulted.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Vector3& position,
                            const Quaternion& rotation, Transform* parent) {
    GameObject* o = original.get();
    return o ? Ref<GameObject>(World::Get().Copy(*o, parent, true, &position, &rotation)) : Ref<GameObject>();
}

namespace detail {
Component* CorrespondingComponent(const Component& original, GameObject& copyRoot,
                                  const GameObject& originalRoot) {
    // Path of child indices from the original root, then the k-th component of the same type.
    std::vector<std::size_t> path;
    // Indices are gathered from the component upwards and replayed in reverse: for child 2 of
    // child 0 of the root, `path` is {2, 0} and the descent takes 0, then 2.
    for (const Transform* t = &original.transform(); t && &t->gameObject() != &originalRoot;
         t = t->parentPtr()) {
        const Transform* p = t->parentPtr();
        if (!p) return nullptr;
        for (std::size_t i = 0; i < p->childCount(); ++i) {
            if (&p->ChildAt(i) == t) path.push_back(i);
        }
    }
    Transform* at = &copyRoot.transform();
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (*it >= at->childCount()) return nullptr;
        at = &at->ChildAt(*it);
    }
    const GameObject& og = original.gameObject();
    // `k` is the number of live components of this type before the original. For types A, B, A and
    // the second A, k is 1; in the copy the first A lowers it to 0 and the second A is returned.
    std::size_t k = 0;
    for (std::size_t i = 0; i < og.componentCount(); ++i) {
        const Component& c = og.componentAt(i);
        if (&c == &original) break;
        if (c.alive() && c.TypeName() == original.TypeName()) ++k;
    }
    GameObject& cg = at->gameObject();
    for (std::size_t i = 0; i < cg.componentCount(); ++i) {
        Component& c = cg.componentAt(i);
        if (!c.alive() || c.TypeName() != original.TypeName()) continue;
        if (k-- == 0) return &c;
    }
    return nullptr;
}
} // namespace detail

// Copies without a remap table, so references are not redirected. Null when the type can't be
// made.
std::shared_ptr<Asset> CloneAsset(const Asset& original) {
    auto copy = original.NewOfSameType();
    if (!copy) copy = TypeRegistry::CreateAsset(original.TypeName());
    if (!copy) {
        Log::Error(
            fmt::format("Instantiate: asset type '{}' cannot be made (no RR_ASSET or no default constructor)",
                        original.TypeName()));
        return nullptr;
    }
    copy->SetName(original.name());
    FieldTape tape;
    Asset& from = const_cast<Asset&>(original);
    tape.Record([&](FieldVisitor& v) { from.DeclareFields(v); });
    tape.Replay([&](FieldVisitor& v) { copy->DeclareFields(v); }, nullptr);
    return copy;
}

void Destroy(const Ref<GameObject>& object, float delay) {
    if (GameObject* o = object.get()) World::Get().ScheduleDestroy(*o, delay);
}

void Destroy(const Ref<Component>& component, float delay) {
    if (Component* c = component.get()) World::Get().ScheduleDestroy(*c, delay);
}

void DestroyImmediate(const Ref<GameObject>& object) {
    if (GameObject* o = object.get()) World::Get().DestroyObjectNow(*o);
}

void DestroyImmediate(const Ref<Component>& component) {
    if (Component* c = component.get()) World::Get().DestroyComponentNow(*c);
}

// Moves the topmost ancestor, so the object's parents and siblings go along with it. Templates are
// ignored.
void DontDestroyOnLoad(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    if (!o || o->isTemplate()) return;
    Transform& root = *o->transform().root();
    World& w = World::Get();
    w.MoveToScene(root.gameObject(), w.ddolScene);
}

} // namespace rr::platform
