/*
 * Converts points between world, viewport and screen space and tests boxes against the camera's
 * view volume. Screen conversions go through viewport space, and all of them rest on the same half
 * extents of the view, which grow with depth in perspective and stay fixed in orthographic mode.
 * Visibility tests bring a box's eight corners into camera space with one matrix and compare them
 * with the six planes. Enabling and disabling only adds the camera to RenderSystem or removes it.
 */
#include "platform/render/Camera.h"

#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/RenderSystem.h"

#include <cmath>

namespace rr::platform {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kMinDepth = 1e-6f;

// Keeps a division by the depth finite for points in the camera's plane.
float SafeDepth(float z) {
    // Depths too close to zero are replaced by the smallest allowed one of the same sign; zero
    // counts as positive.
    if (std::fabs(z) >= kMinDepth) return z;
    return z < 0.0f ? -kMinDepth : kMinDepth;
}
} // namespace

Ref<Camera> Camera::main() {
    // List order decides between several tagged cameras; `depth` plays no part.
    for (const auto& ref : RenderSystem::cameras()) {
        Camera* c = ref.get();
        if (c && c->CompareTag(kMainCameraTag)) return ref;
    }
    return {};
}

int Camera::pixelWidth() const {
    return pixelWidth_ > 0 ? pixelWidth_ : Screen::width();
}
int Camera::pixelHeight() const {
    return pixelHeight_ > 0 ? pixelHeight_ : Screen::height();
}
void Camera::SetPixelSize(int width, int height) {
    // At least 1, because 0 stands for "use the screen's size" and the height is a divisor in
    // aspect().
    pixelWidth_ = width < 1 ? 1 : width;
    pixelHeight_ = height < 1 ? 1 : height;
}

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::ToCameraSpace(const Vector3& world) const {
    const Transform& t = transform();
    // The offset is taken first and then unrotated. Scale is left out, so z remains a distance in
    // world units.
    return Quaternion::Inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 c = ToCameraSpace(world);
    float halfW, halfH;
    if (orthographic) {
        halfH = orthographicSize;
        halfW = orthographicSize * aspect();
    } else {
        float z = SafeDepth(c.z);
        // Half the view height at this depth. With a 90 degree field of view, depth 10 and aspect
        // 2 the half extents are 20 by 10, so a camera-space x of 10 gives 0.5 + 0.5 * 10 / 20 =
        // 0.75. Behind the camera the extents turn negative, which mirrors x and y; callers tell
        // this by a negative z.
        halfH = std::tan(fieldOfView * 0.5f * kDegToRad) * z;
        halfW = halfH * aspect();
    }
    return {0.5f + 0.5f * c.x / halfW, 0.5f + 0.5f * c.y / halfH, c.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float halfW, halfH;
    if (orthographic) {
        halfH = orthographicSize;
        halfW = orthographicSize * aspect();
    } else {
        // Nothing is divided by the depth here, so it is used as given. At depth 0 every
        // perspective viewport point maps to the camera's position.
        halfH = std::tan(fieldOfView * 0.5f * kDegToRad) * viewport.z;
        halfW = halfH * aspect();
    }
    Vector3 c{(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * c;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}
Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

bool Camera::SeesCameraSpaceCorners(const Vector3 (&c)[8]) const {
    // Culled when every corner lies outside one and the same plane of the view volume.
    auto allOutside = [&](auto outside) {
        for (const Vector3& p : c)
            if (!outside(p)) return false;
        return true;
    };
    const float near = nearClipPlane, far = farClipPlane;
    // The depth planes are tested first, as they need neither the aspect nor the tangent.
    if (allOutside([&](const Vector3& p) { return p.z < near; })) return false;
    if (allOutside([&](const Vector3& p) { return p.z > far; })) return false;
    const float a = aspect();
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * a;
        if (allOutside([&](const Vector3& p) { return p.x > w; })) return false;
        if (allOutside([&](const Vector3& p) { return p.x < -w; })) return false;
        if (allOutside([&](const Vector3& p) { return p.y > h; })) return false;
        if (allOutside([&](const Vector3& p) { return p.y < -h; })) return false;
        return true;
    }
    const float tanH = std::tan(fieldOfView * 0.5f * kDegToRad), tanW = tanH * a;
    // The side planes pass through the camera, so x is compared with z * tan instead of dividing
    // by z. That keeps the test valid for corners at or behind the camera, as in a box that
    // surrounds it.
    if (allOutside([&](const Vector3& p) { return p.x > p.z * tanW; })) return false;
    if (allOutside([&](const Vector3& p) { return p.x < -p.z * tanW; })) return false;
    if (allOutside([&](const Vector3& p) { return p.y > p.z * tanH; })) return false;
    if (allOutside([&](const Vector3& p) { return p.y < -p.z * tanH; })) return false;
    return true;
}

bool Camera::SeesWorldBounds(const Bounds& b) const {
    return SeesBox(b, Matrix4x4::identity());
}

bool Camera::SeesLocalBounds(const Bounds& b, const Transform& t) const {
    return SeesBox(b, t.localToWorldMatrix());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& ct = transform();
    // Built with unit scale to agree with ToCameraSpace, whatever the scale of the transform.
    return Matrix4x4::TRS(ct.position(), ct.rotation(), Vector3::one()).inverse();
}

bool Camera::SeesBox(const Bounds& b, const Matrix4x4& boxToWorld) const {
    // The right-hand matrix applies first: box to world, then world to camera.
    return SeesBoxFrom(b, WorldToCameraMatrix() * boxToWorld);
}

bool Camera::SeesBoxFrom(const Bounds& b, const Matrix4x4& boxToCamera) const {
    // Eight corners through one matrix from the box's space to the camera's.
    Vector3 corners[8];
    const Vector3 lo = b.min(), hi = b.max();
    for (int i = 0; i < 8; ++i) {
        // Each bit of `i` picks the low or high side of one axis; i = 5 gives high x, low y, high
        // z.
        Vector3 p{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        corners[i] = boxToCamera.MultiplyPoint3x4(p);
    }
    return SeesCameraSpaceCorners(corners);
}

void Camera::OnEnable() {
    RenderSystem::Add(*this);
}
void Camera::OnDisable() {
    RenderSystem::Remove(*this);
}

void Camera::DeclareFields(FieldVisitor& f) {
    // The base fields go first. The registry slot, pass matrix and counters are run-time state and
    // are not declared.
    Behaviour::DeclareFields(f);
    f("fieldOfView", fieldOfView);
    f("nearClipPlane", nearClipPlane);
    f("farClipPlane", farClipPlane);
    f("orthographic", orthographic);
    f("orthographicSize", orthographicSize);
    f("cullingMask", cullingMask);
    f("depth", depth);
    f("aspectOverride", aspectOverride_);
    f("pixelWidth", pixelWidth_);
    f("pixelHeight", pixelHeight_);
}

} // namespace rr::platform
