#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace rr::platform {

// A polyline through `positionCount` points. Headless: the points are kept for tests and the
// developer tools. An index outside [0, positionCount) is logged and ignored (reads give zero).
class LineRenderer final : public Renderer {
    RR_COMPONENT(LineRenderer)

public:
    bool useWorldSpace = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at zero; a negative count is taken as 0.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    // Sets the count to the number of points given.
    void SetPositions(std::span<const Vector3> positions);
    // Copies up to out.size() points; returns how many.
    int GetPositions(std::span<Vector3> out) const;
    const std::vector<Vector3>& positions() const { return positions_; }

    // Records: point writes (SetPosition and each point of SetPositions).
    std::int64_t positionWriteCount() const { return positionWrites_; }

    void DeclareFields(FieldVisitor& f) override;

private:
    std::vector<Vector3> positions_;
    std::int64_t positionWrites_ = 0;
};

} // namespace rr::platform
