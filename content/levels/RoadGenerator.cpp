/*
 * Reads road layouts from JSON and builds a road from one: centre line points, borders, walls and
 * the finish. The road runs along x from the layout's length at the start down to 0 at the finish.
 * CentreZ gives the sideways offset at an x and Slope its direction there, and the pieces along
 * the road take their place from these two, so they bend together. AddBorder also serves the boss
 * road, which passes a layout without bends.
 */
#include "content/levels/RoadGenerator.h"

#include "gameplay/level/Finish.h"
#include "gameplay/vehicle/LevelBorder.h"
#include "platform/core/AuthoringReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace rr::content {
namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Ref;
using platform::Vector3;

constexpr float kSegment = 10.0f;
constexpr float kCentreStep = 5.0f;
constexpr float kBorderDepth = 3.0f;
constexpr float kWallDepth = 1.0f;

float Degrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}

Ref<GameObject> Child(const Ref<GameObject>& parent, std::string name) {
    auto child = GameObject::Create(std::move(name));
    child->transform().SetParent(&parent->transform(), false);
    return child;
}

void AddTrigger(GameObject& object, Vector3 size) {
    auto box = object.AddComponent<platform::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
}

} // namespace

void RoadGenerator::AddBorder(const Ref<GameObject>& road, const RoadLayout& layout, float x, int index, int side) {
    auto border = Child(road, fmt::format("Border{}_{:03d}", side < 0 ? "L" : "R", index));
    // Centres the border half its depth outside the road's edge: a half width of 4 puts it at 5.5
    // from the centre line, covering 4 to 7.
    const float z = layout.CentreZ(x) + static_cast<float>(side) * (layout.halfWidth + kBorderDepth / 2.0f);
    border->transform().SetPositionAndRotation(
        {x, 1.0f, z}, Quaternion::Euler(0.0f, -Degrees(std::atan(layout.Slope(x))), 0.0f));
    // The extra half metre makes neighbours, which stand 10 m apart, overlap, so a bend opens no
    // gap between them.
    AddTrigger(*border, {kSegment + 0.5f, 4.0f, kBorderDepth});
    auto steer = border->AddComponent<gameplay::LevelBorder>();
    // Pushes back toward the road: the left border toward +z.
    steer->direction = side < 0 ? 1.0f : -1.0f;
    // The deeper the vehicle reaches into the border, the less it may head into it and the harder
    // it is pushed back.
    steer->carRotationCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, kBorderDepth / 2.0f, 20.0f);
    // Both curves run over half the border's depth, 0 to 1.5. Halfway, at 0.75, the rotation value
    // is 10 and the force 20000.
    steer->forceCurve = platform::AnimationCurve::Linear(0.0f, 40000.0f, kBorderDepth / 2.0f, 0.0f);
    // The mask holds one bit per layer, so the layer number has to be shifted into place.
    steer->carLayerMask = platform::LayerMask(1 << RoadGenerator::kVehicleLayer);
}

namespace {

void AddWall(const Ref<GameObject>& road, const RoadLayout& layout, const WallSpan& span, int index) {
    // A span may be authored in either order; from is always the larger x, where the vehicle
    // arrives first.
    const float from = std::max(span.fromX, span.toX);
    const float to = std::min(span.fromX, span.toX);
    // Walls are whole 10 m segments placed by their centres. A span from 100 to 60 gives centres
    // at 95, 85, 75 and 65. One from 100 to 92 gives a single wall that reaches on to 90, and a
    // span of 5 m or less gives none.
    for (float x = from - kSegment / 2.0f; x > to; x -= kSegment) {
        auto wall = Child(road, fmt::format("Wall_{:02d}_{:03d}", index, static_cast<int>(x)));
        // Unlike a border, a wall stands inside the road's edge: with a half width of 4 it is
        // centred at 3.5 and covers 3 to 4.
        const float z =
            layout.CentreZ(x) + static_cast<float>(span.side) * (layout.halfWidth - kWallDepth / 2.0f);
        // Facing the way the vehicle drives.
        wall->transform().SetPositionAndRotation(
            {x, 1.0f, z}, Quaternion::Euler(0.0f, -90.0f - Degrees(std::atan(layout.Slope(x))), 0.0f));
        // The length lies on local z here, while a border has it on x, because the wall is turned
        // a further 90 degrees.
        AddTrigger(*wall, {kWallDepth, 3.0f, kSegment});
    }
}

} // namespace

float RoadLayout::CentreZ(float x) const {
    // Also keeps a length of 0 out of the division below.
    if (bends <= 0 || length <= 0.0f) return 0.0f;
    // Each bend is half a sine wave counted from the start. With length 200, amplitude 6 and 2
    // bends the centre is at 0 for x = 200, at 6 for 150, back at 0 for 100 and at -6 for 50.
    return amplitude *
           std::sin(std::numbers::pi_v<float> * static_cast<float>(bends) * (length - x) / length);
}

float RoadLayout::Slope(float x) const {
    if (bends <= 0 || length <= 0.0f) return 0.0f;
    const float k = std::numbers::pi_v<float> * static_cast<float>(bends) / length;
    // The derivative of CentreZ by x; the minus comes from x being subtracted from the length. The
    // two formulas have to change together, or borders and walls would no longer lie along the
    // road.
    return -amplitude * k * std::cos(k * (length - x));
}

std::vector<RoadLayout> RoadLayout::ListFromJson(const nlohmann::ordered_json& json, const char* source) {
    std::vector<RoadLayout> layouts;
    if (!json.is_object() || !json.contains("levels") || !json["levels"].is_array()) {
        platform::AuthoringReport::Problem(fmt::format("Content: {} has no list of levels", source));
        return layouts;
    }
    for (const auto& [key, value] : json.items()) {
        (void)value;
        if (key != "roadHalfWidth" && key != "levels")
            platform::AuthoringReport::Problem(
                fmt::format("Content: {}: unknown member '{}' ignored", source, key));
    }
    // One width serves all levels, so a value that is not above 0 makes every entry below fail its
    // check.
    const float halfWidth = json.value("roadHalfWidth", 4.0f);
    for (const auto& entry : json["levels"]) {
        // An entry that is not an object has no members to check; it goes on to the at() below,
        // which throws and gets it reported.
        if (entry.is_object()) {
            for (const auto& [key, value] : entry.items()) {
                (void)value;
                if (key != "id" && key != "length" && key != "amplitude" && key != "bends" && key != "walls")
                    platform::AuthoringReport::Problem(
                        fmt::format("Content: {}: unknown member '{}' of level {} ignored", source, key,
                                    entry.contains("id") ? entry["id"].dump() : std::string("?")));
            }
        }
        // JSON errors and the size check both end in the catch, so a bad entry costs only its own
        // level. The layout is added as the last step, which keeps half-read ones out of the list.
        try {
            RoadLayout layout;
            // The id is the one required member; the others fall back to defaults.
            layout.id = entry.at("id").get<std::int32_t>();
            layout.length = entry.value("length", layout.length);
            layout.amplitude = entry.value("amplitude", 0.0f);
            layout.bends = entry.value("bends", 0);
            layout.halfWidth = halfWidth;
            // Written as "not above 0" so that NaN is refused as well.
            if (!(layout.length > 0.0f) || !(layout.halfWidth > 0.0f))
                throw std::invalid_argument("length and width");
            // A wall is a list of from, to and side. A negative side means left, and anything
            // else, 0 included, means right.
            for (const auto& wall : entry.value("walls", nlohmann::ordered_json::array()))
                layout.walls.push_back(
                    {wall.at(0).get<float>(), wall.at(1).get<float>(), wall.at(2).get<int>() < 0 ? -1 : 1});
            layouts.push_back(std::move(layout));
        } catch (const std::exception& e) {
            platform::AuthoringReport::Problem(
                fmt::format("Content: {}: a level entry is skipped: {}", source, e.what()));
        }
    }
    return layouts;
}

void RoadGenerator::Build(const RoadLayout& layout) {
    auto road = GameObject::Create("Road");
    auto centre = Child(road, kCentreLine);
    int point = 0;
    // The bound lies half a step below 0, so rounding cannot drop the point at the finish. A
    // length of 200 gives 41 points, from P000 at 200 to P040 at 0.
    for (float x = layout.length; x > -kCentreStep / 2.0f; x -= kCentreStep)
        Child(centre, fmt::format("P{:03d}", point++))->transform().SetPosition({x, 0.0f, layout.CentreZ(x)});

    int index = 0;
    // Borders reach past both ends, so the vehicle is held in behind the start and beyond the
    // finish: with a length of 200 they stand from 210 down to -10.
    for (float x = layout.length + kSegment; x > -2.0f * kSegment; x -= kSegment, ++index) {
        RoadGenerator::AddBorder(road, layout, x, index, -1);
        RoadGenerator::AddBorder(road, layout, x, index, 1);
    }
    for (std::size_t i = 0; i < layout.walls.size(); ++i)
        AddWall(road, layout, layout.walls[i], static_cast<int>(i));

    // The progress bar ends the track at the world origin, so the finish stands there.
    auto finish = Child(road, "Finish");
    // With a whole number of bends the centre line returns to z = 0 at x = 0, so the origin lies
    // in the middle of the road on every layout.
    finish->transform().SetPosition(Vector3::zero());
    AddTrigger(*finish, {2.0f, 4.0f, 2.0f * (layout.halfWidth + kBorderDepth)});
    // AddTrigger returns nothing, so the box is fetched back to raise its centre; it then covers
    // heights from -1 to 3.
    finish->GetComponent<platform::BoxCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
    finish->AddComponent<gameplay::Finish>();
}

} // namespace rr::content
