/*
 * Stores each object's placement relative to its parent and derives world position, rotation and
 * matrix from the parent chain on demand. Setters write local values, converting world-space input
 * through the parent first, then call MarkChanged, which flags the whole subtree. World getters go
 * through ComputeWorld, which rebuilds flagged caches from the topmost stale ancestor down.
 * Sibling order lives in the parent's child list or, for roots, in lists held by World, which also
 * carries out re-parenting.
 */
#include "platform/core/Transform.h"

#include "platform/core/World.h"

#include <algorithm>

namespace rr::platform {

// Walks the full subtree even where it is already dirty, because changeCount_ must grow on every
// change, not just on the first one since the last read.
void Transform::MarkChanged() {
    ForEachInHierarchy([](Transform& t) {
        ++t.changeCount_;
        t.worldDirty_ = true;
    });
}

// Relies on a clean transform having only clean ancestors: MarkChanged dirties all descendants,
// and the parent is computed before this flag is cleared. That is why a clean flag can end the
// recursion early.
void Transform::ComputeWorld() const {
    if (!worldDirty_) return;
    if (parent_) {
        parent_->ComputeWorld();
        localToWorld_ = parent_->localToWorld_ * Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // Rotation is accumulated apart from the matrix, so scale in the chain does not enter it.
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldPosition_ = parent_->localToWorld_.MultiplyPoint3x4(localPosition_);
    } else {
        localToWorld_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        worldRotation_ = localRotation_;
        worldPosition_ = localPosition_;
    }
    worldDirty_ = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkChanged();
}

Vector3 Transform::position() const {
    ComputeWorld();
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    // With an unrotated parent at (10, 0, 0) scaled by 2, a world p of (14, 0, 0) is stored as
    // local (2, 0, 0).
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    ComputeWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left to solve for
    // local.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    MarkChanged();
}

// Marks the subtree twice, so changeCount_ rises by two for one call.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies component by component: a local scale of (1, 3, 1) under a parent scaled (2, 2, 2)
// gives (2, 6, 2).
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) {
        s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
    }
    return s;
}

void Transform::SetForward(const Vector3& direction) {
    // The limit is on squared length, so directions shorter than about 1e-6 count as zero and keep
    // the current rotation.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction));
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 d = worldTarget - position();
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // In Self space the offset is rotated but not scaled, so its length stays in world units.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the World branch multiplies
        // on the left to turn about world axes.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    ComputeWorld();
    return localToWorld_.MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::TransformDirection(const Vector3& d) const {
    return rotation() * d;
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    ComputeWorld();
    return localToWorld_.MultiplyVector(v);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    ComputeWorld();
    return localToWorld_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    World::Get().SetParent(*this, parent, worldPositionStays);
}

Ref<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return Ref<Transform>(const_cast<Transform*>(t));
}

Ref<Transform> Transform::GetChild(std::size_t index) const {
    return index < children_.size() ? Ref<Transform>(children_[index]) : Ref<Transform>();
}

// Returns 0 also when no owning list or entry is found, so 0 alone does not prove the object comes
// first.
int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    if (parent_) {
        list = &parent_->children_;
    } else {
        World& w = World::Get();
        const auto* owner = gameObject().isTemplate() ? &w.templateRoots.Get() : nullptr;
        if (!owner) {
            if (auto* s = w.FindScene(gameObject().scene().handle())) owner = &s->roots.Get();
        }
        if (!owner) return 0;
        for (std::size_t i = 0; i < owner->size(); ++i) {
            // Root lists hold GameObjects, not Transforms, hence the comparison with the owner.
            if ((*owner)[i] == &gameObject()) return static_cast<int>(i);
        }
        return 0;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i] == this) return static_cast<int>(i);
    }
    return 0;
}

namespace {
template <class T>
void MoveWithin(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts positions after removal: in [A, B, C], moving A to 1 leaves [B, C] and
    // gives [B, A, C]. Negative values go to the front and large ones to the end.
    const std::size_t at = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
}
} // namespace

// Order does not affect placement, so nothing is marked changed.
void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveWithin(parent_->children_, this, index);
    } else {
        World& w = World::Get();
        RootList* roots = nullptr;
        if (gameObject().isTemplate()) {
            roots = &w.templateRoots;
        } else if (auto* s = w.FindScene(gameObject().scene().handle())) {
            roots = &s->roots;
        }
        if (roots) {
            MoveWithin(roots->Mutable(), &gameObject(), index);
            roots->Reindex();
        }
    }
}

void Transform::SetAsLastSibling() {
    // Far above any realistic sibling count; MoveWithin clamps it to the end.
    SetSiblingIndex(1 << 30);
}

// Among siblings sharing a name the first wins, with no backtracking if the rest of the path fails
// beneath it. An empty path gives an empty result, and a trailing slash is ignored, so "a/" finds
// "a".
Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_) {
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return {};
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return t == this ? Ref<Transform>() : Ref<Transform>(const_cast<Transform*>(t));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

// The visitor works on copies, so one that only reads leaves the caches and changeCount_
// untouched; values are stored and the subtree marked only when a component differs exactly.
void Transform::DeclareFields(FieldVisitor& f) {
    Vector3 p = localPosition_;
    Quaternion q = localRotation_;
    Vector3 s = localScale_;
    f("localPosition", p);
    f("localRotation", q);
    f("localScale", s);
    auto same3 = [](const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    const bool sameRotation = q.x == localRotation_.x && q.y == localRotation_.y && q.z == localRotation_.z &&
                              q.w == localRotation_.w;
    if (!same3(p, localPosition_) || !sameRotation || !same3(s, localScale_)) {
        localPosition_ = p;
        localRotation_ = q;
        localScale_ = s;
        MarkChanged();
    }
}

} // namespace rr::platform
