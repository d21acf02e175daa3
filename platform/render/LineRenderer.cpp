/*
 * Keeps the points of a line in one vector whose size is the position count, so resizing,
 * whole-list replacement and single writes all work on the same storage. Reads and single writes
 * check the index against the current size, so the count has to be set before points are written
 * one by one.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace rr::platform {

void LineRenderer::SetPositionCount(int count) {
    // The clamp comes before the cast, since -1 cast to size_t would ask for a huge vector.
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error(fmt::format("LineRenderer {}: position index {} is outside 0..{}", name(), index,
                               positionCount() - 1));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
    ++positionWrites_;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
    // A call with three points counts as three writes, as three SetPosition calls would.
    positionWrites_ += static_cast<std::int64_t>(positions.size());
}

int LineRenderer::GetPositions(std::span<Vector3> out) const {
    std::size_t n = std::min(out.size(), positions_.size());
    std::copy_n(positions_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void LineRenderer::DeclareFields(FieldVisitor& f) {
    Renderer::DeclareFields(f);
    f("useWorldSpace", useWorldSpace);
    f("startWidth", startWidth);
    f("endWidth", endWidth);
    f("startColor", startColor);
    f("endColor", endColor);
    f("positions", positions_);
}

} // namespace rr::platform
