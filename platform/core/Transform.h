#pragma once

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace rr::platform {

enum class Space { World = 0, Self = 1 };

// Placement and hierarchy of a GameObject. Local values are stored; world values are derived from
// the parent chain. Children keep their sibling order.
class Transform final : public Component {
    RR_COMPONENT(Transform)

public:
    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the chain (rotation skew ignored).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Turns the object so its forward points along `direction` (a zero direction leaves it as is).
    void SetForward(const Vector3& direction);

    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Hierarchy.
    Ref<Transform> parent() const { return Ref<Transform>(parent_); }
    Transform* parentPtr() const { return parent_; }
    // Empty parent moves the object to its scene's root. A template object cannot become the child
    // of a scene object or the other way round (logged and ignored), nor can an object become its own
    // descendant.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true) {
        SetParent(parent.get(), worldPositionStays);
    }
    Ref<Transform> root() const;
    std::size_t childCount() const { return children_.size(); }
    // Out of range gives empty.
    Ref<Transform> GetChild(std::size_t index) const;
    Transform& ChildAt(std::size_t index) const { return *children_[index]; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path "a/b/c" of child names; empty when missing.
    Ref<Transform> Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    // Depth-first, parent before children, this transform first; inactive objects included.
    template <class F>
    void ForEachInHierarchy(F&& f) {
        f(*this);
        for (std::size_t i = 0; i < children_.size(); ++i)
            children_[i]->ForEachInHierarchy(f);
    }

    // Grows whenever this transform or one of its ancestors is moved, rotated, scaled or
    // re-parented; lets physics tell that code moved an object.
    std::uint64_t changeCount() const { return changeCount_; }

    void DeclareFields(FieldVisitor& f) override;

private:
    friend class World;

    void MarkChanged();
    void ComputeWorld() const;

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changeCount_ = 0;

    mutable bool worldDirty_ = true;
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable Matrix4x4 localToWorld_{};
};

} // namespace rr::platform
