/*
 * Turns a level's colliders and centre line into coloured quads and boxes for the window's world
 * pass. Install sets the layer colours and registers a callback that calls Add whenever the pass
 * asks for dressing. Add first goes through Find, which looks up the road and has Build fill
 * quads_ and boxes_; later calls replay those lists for as long as road_ holds. The corners of the
 * quads are in world space, while boxes keep local bounds and a matrix.
 */
#include "app/window/LevelDressing.h"

#include "content/levels/RoadGenerator.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/view/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

namespace rr::app {
namespace {

using platform::Color;
using platform::Vector3;

constexpr Color kGround{0.36f, 0.55f, 0.30f};
constexpr Color kRoad{0.33f, 0.33f, 0.36f};
constexpr Color kBorder{0.62f, 0.52f, 0.36f};
constexpr Color kWall{0.55f, 0.55f, 0.58f};
constexpr Color kFinishLight{0.97f, 0.97f, 0.97f};
constexpr Color kFinishDark{0.08f, 0.08f, 0.08f};
// Frames between looks for a road while there is none (the menu).
constexpr int kRetryFrames = 30;
// The ground reaches this far beyond the road.
constexpr float kGroundMargin = 200.0f;

bool StartsWith(std::string_view text, std::string_view prefix) {
    // A text shorter than the prefix simply compares unequal, since substr clamps the length.
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

void LevelDressing::Install(platform::view::WorldPass& world) {
    world.SetLayerColor(content::RoadGenerator::kVehicleLayer, {0.20f, 0.45f, 0.90f});
    world.SetLayerColor(20, {0.45f, 0.75f, 0.25f}); // zombies
    world.SetLayerColor(22, {0.85f, 0.20f, 0.12f}); // explosive barrels
    world.SetLayerColor(23, {0.70f, 0.50f, 0.25f}); // breakable boxes
    world.SetLayerColor(24, {0.50f, 0.45f, 0.55f}); // falling blocks
    auto dressing = std::make_shared<LevelDressing>();
    // The lambda holds its own shared_ptr, which keeps the dressing and its cached geometry alive
    // after Install returns.
    world.SetDressing([dressing](platform::view::WorldBatch& batch, const platform::Camera& camera) {
        dressing->Add(batch, camera);
    });
}

bool LevelDressing::Find() {
    if (road_) return true;
    // The counter starts at 0, so the first call looks at once. After a look it is 30, so the next
    // 30 calls return early and the 31st looks again. A successful look sets it too, so the same
    // wait applies after a road is lost.
    if (retryIn_-- > 0) return false;
    retryIn_ = kRetryFrames;
    // Geometry of an earlier road must go before Build, which only adds to the lists.
    quads_.clear();
    boxes_.clear();
    const auto centre = platform::GameObject::Find(content::RoadGenerator::kCentreLine);
    if (!centre) return false;
    const platform::Transform* parent = centre->transform().parentPtr();
    if (!parent) return false;
    // The centre line's parent is taken as the road, because Build expects the borders, walls and
    // finish among its direct children.
    road_ = platform::Ref<platform::GameObject>(&parent->gameObject());
    Build(*road_);
    return true;
}

// Works in two passes over the children: the first gathers the centre line and the boxes, the
// second needs the complete line to measure the road's width, whatever order the children come in.
void LevelDressing::Build(const platform::GameObject& road) {
    const platform::Transform& root = road.transform();
    std::vector<Vector3> line;
    float halfWidth = 0.0f;
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        const platform::Transform& child = root.ChildAt(i);
        const std::string& name = child.gameObject().name();
        if (name == content::RoadGenerator::kCentreLine) {
            for (std::size_t p = 0; p < child.childCount(); ++p)
                line.push_back(child.ChildAt(p).position());
            continue;
        }
        const auto box = child.gameObject().GetComponent<platform::BoxCollider>();
        if (!box) continue;
        const platform::Matrix4x4 toWorld = child.localToWorldMatrix();
        const platform::Bounds bounds(box->center(), box->size());
        // The child's height is subtracted because toWorld adds it back. For an upright, unscaled
        // border at height 2 the local centre is -1.85, which lands at 0.15, so the verge spans 0
        // to 0.3.
        if (StartsWith(name, "Border")) {
            // The border's trigger stands above the ground: drawn as a low verge on the ground.
            const platform::Bounds verge({bounds.center.x, 0.15f - child.position().y, bounds.center.z},
                                         {bounds.size().x, 0.3f, bounds.size().z});
            boxes_.push_back({toWorld, verge, kBorder});
        } else if (StartsWith(name, "Wall")) {
            boxes_.push_back({toWorld, bounds, kWall});
        } else if (name == "Finish") {
            // A chequered line across the road, flat on it.
            const Vector3 s = bounds.size();
            constexpr int kChecks = 12;
            for (int k = 0; k < kChecks; ++k) {
                // With a depth of 6, check 0 runs from -3 to -2.5 and check 11 from 2.5 to 3.
                const float z0 = -s.z * 0.5f + s.z * static_cast<float>(k) / kChecks;
                const float z1 = z0 + s.z / kChecks;
                for (int half = 0; half < 2; ++half) {
                    // Each check is split in two across x, and the parity of k + half gives
                    // neighbours opposite colours.
                    const float x0 = -s.x * 0.5f + s.x * 0.5f * static_cast<float>(half), x1 = x0 + s.x * 0.5f;
                    Quad q{{toWorld.MultiplyPoint3x4({x0, 0.03f, z0}), toWorld.MultiplyPoint3x4({x0, 0.03f, z1}),
                            toWorld.MultiplyPoint3x4({x1, 0.03f, z1}), toWorld.MultiplyPoint3x4({x1, 0.03f, z0})},
                           ((k + half) % 2 == 0) ? kFinishLight : kFinishDark};
                    quads_.push_back(q);
                }
            }
        }
    }
    // The road's half width: from the centre line to the inner edge of the first border.
    for (std::size_t i = 0; i < root.childCount() && halfWidth <= 0.0f; ++i) {
        const platform::Transform& child = root.ChildAt(i);
        const auto box = child.gameObject().GetComponent<platform::BoxCollider>();
        // An empty line is skipped here because min_element would return end(), which must not be
        // dereferenced below.
        if (!box || !StartsWith(child.gameObject().name(), "Border") || line.empty()) continue;
        const Vector3 at = child.position();
        const auto nearest = std::min_element(line.begin(), line.end(), [&](const Vector3& a, const Vector3& b) {
            return std::abs(a.x - at.x) < std::abs(b.x - at.x);
        });
        // The nearest point is chosen by x alone and the distance taken along z, so this suits a
        // road that runs along x there. A border at z 5 that is 2 deep, beside a line at z 0,
        // gives 5 - 1 = 4.
        halfWidth = std::abs(at.z - nearest->z) - box->size().z * 0.5f;
    }
    // Fallback when no border gave a positive width.
    if (halfWidth <= 0.0f) halfWidth = 4.0f;
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        minX = i == 0 ? line[i].x : std::min(minX, line[i].x);
        maxX = i == 0 ? line[i].x : std::max(maxX, line[i].x);
        minZ = i == 0 ? line[i].z : std::min(minZ, line[i].z);
        maxZ = i == 0 ? line[i].z : std::max(maxZ, line[i].z);
        if (i == 0) continue;
        const Vector3 a = line[i - 1], b = line[i];
        const Vector3 along = (b - a).normalized();
        // A quarter turn in the ground plane: a segment along +x gets its side vector along +z.
        // Segments are separate quads, so n points give n - 1 of them.
        const Vector3 side = Vector3{-along.z, 0.0f, along.x} * halfWidth;
        quads_.push_back({{a - side + Vector3{0, 0.01f, 0}, a + side + Vector3{0, 0.01f, 0},
                           b + side + Vector3{0, 0.01f, 0}, b - side + Vector3{0, 0.01f, 0}},
                          kRoad});
    }
    const float m = kGroundMargin;
    // Flat layers are kept apart by height so they don't flicker: ground -0.02, road 0.01, finish
    // 0.03. Without line points the extents stay 0 and the ground is a 400 by 400 square around
    // the origin.
    quads_.insert(quads_.begin(), Quad{{{minX - m, -0.02f, minZ - m}, {minX - m, -0.02f, maxZ + m},
                                        {maxX + m, -0.02f, maxZ + m}, {maxX + m, -0.02f, minZ - m}},
                                       kGround});
}

void LevelDressing::Add(platform::view::WorldBatch& batch, const platform::Camera& camera) {
    (void)camera;
    if (!Find()) return;
    for (const Quad& q : quads_)
        batch.AddQuad(q.corners[0], q.corners[1], q.corners[2], q.corners[3], q.color);
    for (const Box& b : boxes_)
        batch.AddShape(platform::view::WorldBatch::Shape::Box, b.toWorld, b.bounds, b.color);
}

} // namespace rr::app
