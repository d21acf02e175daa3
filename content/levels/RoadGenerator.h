#pragma once

#include "platform/core/GameObject.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace rr::content {

// A stretch of wall along one side of the road, between two distances along x.
struct WallSpan {
    float fromX = 0.0f;
    float toX = 0.0f;
    // -1 the left side (z < 0), +1 the right.
    int side = 1;
};

// One level's road: it starts at x = length and runs toward -x to the finish at the world origin,
// its centre line swinging sideways in `bends` half waves of `amplitude` metres.
struct RoadLayout {
    std::int32_t id = 0;
    float length = 300.0f;
    float amplitude = 0.0f;
    int bends = 0;
    float halfWidth = 4.0f;
    std::vector<WallSpan> walls;

    float CentreZ(float x) const;
    // dz/dx of the centre line.
    float Slope(float x) const;

    // The layouts of an authored list; entries that do not read are logged and skipped.
    static std::vector<RoadLayout> ListFromJson(const nlohmann::ordered_json& json, const char* source);
};

// Builds a road into the scene being loaded: the centre line ("RoadCentre", one point every few
// metres from the start to the finish), the two border volumes, the walls and the finish trigger.
class RoadGenerator {
public:
    static constexpr const char* kCentreLine = "RoadCentre";
    // The vehicle's layer, which the borders steer.
    static constexpr int kVehicleLayer = 9;

    static void Build(const RoadLayout& layout);
    // One border volume under `road` at x on `side` (-1 left, +1 right), steering back to the road.
    static void AddBorder(const platform::Ref<platform::GameObject>& road, const RoadLayout& layout, float x,
                          int index, int side);
};

} // namespace rr::content
