#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>

namespace rr::platform {

// A viewport that scrolls a larger `content` rectangle. The content is expected to be pinned to
// the viewport's top left corner (anchors and pivot at (0, 1)), so its anchored position is the
// scroll offset: x ≤ 0 scrolls right, y ≥ 0 scrolls down. Normalised positions run from 0 (left,
// bottom) to 1 (right, top); on an axis where the content fits inside the viewport it reads 0.
// `Scroll` simulates a drag (clamped to the content unless the movement is Unrestricted).
class ScrollRect final : public Behaviour {
    RR_COMPONENT(ScrollRect)

public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    // Its own rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;

    ListenerList<Vector2> onValueChanged{"ScrollRect.onValueChanged"};

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    // A finger dragged the content by `delta` (canvas units); ignored while not active.
    bool Scroll(const Vector2& delta);

    std::int64_t scrollCount() const { return scrolls_; }

    void DeclareFields(FieldVisitor& f) override;

private:
    Vector2 Hidden() const;
    void MoveContentTo(Vector2 position);

    std::int64_t scrolls_ = 0;
};

} // namespace rr::platform
