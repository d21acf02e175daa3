#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace rr::platform {

// A camera: projection maths and the view volume the visibility pass tests renderers against.
//
// Conventions: the camera looks along its transform's forward (+z), y up. Viewport coordinates run
// from (0, 0) at the bottom left to (1, 1) at the top right; screen coordinates are the same in
// pixels of the camera's pixel size (the screen's size unless set). In both the z coordinate is the
// depth: the distance in world units in front of the camera along its forward axis. Scale on the
// camera's transform is ignored.
class Camera final : public Behaviour {
    RR_COMPONENT(Camera)

public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    // Half the view height in world units, for orthographic cameras.
    float orthographicSize = 5.0f;
    // Layers this camera sees (bit n = layer n).
    std::int32_t cullingMask = -1;
    float depth = 0.0f;

    // The first enabled camera tagged "MainCamera", or empty.
    static Ref<Camera> main();

    // Width over height; the pixel size's ratio unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.0f; }
    // The screen's size unless set (a value below 1 is taken as 1).
    int pixelWidth() const;
    int pixelHeight() const;
    void SetPixelSize(int width, int height);

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // `viewport.z` / `screen.z` is the depth in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    // Whether a box given in world space lies at least partly inside the view volume. The test is
    // conservative: a box near a corner of the volume may count as seen.
    bool SeesWorldBounds(const Bounds& worldBounds) const;
    // The same for a box in the local space of `transform` (its eight corners are projected).
    bool SeesLocalBounds(const Bounds& localBounds, const Transform& transform) const;

    // Records: renderers this camera saw in the last pass, and passes it took part in.
    std::int32_t lastVisibleCount() const { return lastVisibleCount_; }
    std::int64_t passCount() const { return passCount_; }

    void DeclareFields(FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    Vector3 ToCameraSpace(const Vector3& world) const;
    bool SeesCameraSpaceCorners(const Vector3 (&corners)[8]) const;
    bool SeesBox(const Bounds& box, const Matrix4x4& boxToWorld) const;
    bool SeesBoxFrom(const Bounds& box, const Matrix4x4& boxToCamera) const;
    Matrix4x4 WorldToCameraMatrix() const;

    float aspectOverride_ = 0.0f;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    std::int32_t registryIndex_ = -1;
    Matrix4x4 passWorldToCamera_; // taken once per visibility pass
    std::int32_t lastVisibleCount_ = 0;
    std::int64_t passCount_ = 0;
};

} // namespace rr::platform
