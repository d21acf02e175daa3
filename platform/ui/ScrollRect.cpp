/*
 * Translates between a content rectangle's anchored position and a scroll offset or normalised
 * value. The setters and Scroll work out a wanted position and hand it to MoveContentTo, which
 * limits it, writes it to the content and notifies. Hidden supplies the overflow per axis that
 * both the limits and the normalised values are measured against. No scroll position is stored
 * here; the getters derive it from the content on each call.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/math/Mathf.h"

#include <algorithm>

namespace rr::platform {

Vector2 ScrollRect::Hidden() const {
    const RectTransform* c = content.get();
    if (!c) return {};
    Ref<RectTransform> view = viewport ? viewport : GetComponent<RectTransform>();
    const Vector2 viewSize = view ? view->rect().size() : Vector2{};
    const Vector2 contentSize = c->rect().size();
    // Never negative, which also keeps the bounds given to std::clamp in MoveContentTo in order
    // when the content is smaller than the viewport.
    return {std::max(contentSize.x - viewSize.x, 0.0f), std::max(contentSize.y - viewSize.y, 0.0f)};
}

float ScrollRect::horizontalNormalizedPosition() const {
    const float hidden = Hidden().x;
    if (hidden <= 0.0f || !content) return 0.0f;
    return Mathf::Clamp01(-content->anchoredPosition().x / hidden);
}

float ScrollRect::verticalNormalizedPosition() const {
    const float hidden = Hidden().y;
    if (hidden <= 0.0f || !content) return 0.0f;
    // With 200 units hidden, y = 0 reads 1, y = 50 reads 0.75 and y = 200 reads 0.
    return Mathf::Clamp01(1.0f - content->anchoredPosition().y / hidden);
}

void ScrollRect::MoveContentTo(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    // Elastic is limited exactly like Clamped.
    if (movementType != MovementType::Unrestricted) {
        const Vector2 hidden = Hidden();
        p.x = std::clamp(p.x, -hidden.x, 0.0f);
        p.y = std::clamp(p.y, 0.0f, hidden.y);
    }
    // A drag against the end stops here without notifying.
    if (p == c->anchoredPosition()) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    if (!content) return;
    Vector2 p = content->anchoredPosition();
    p.x = -Mathf::Clamp01(v) * Hidden().x;
    MoveContentTo(p);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    if (!content) return;
    Vector2 p = content->anchoredPosition();
    p.y = (1.0f - Mathf::Clamp01(v)) * Hidden().y;
    MoveContentTo(p);
}

void ScrollRect::SetNormalizedPosition(const Vector2& v) {
    if (!content) return;
    const Vector2 hidden = Hidden();
    MoveContentTo({-Mathf::Clamp01(v.x) * hidden.x, (1.0f - Mathf::Clamp01(v.y)) * hidden.y});
}

bool ScrollRect::Scroll(const Vector2& delta) {
    if (!isActiveAndEnabled() || !content) return false;
    // Counts accepted drags, even those that move nothing.
    ++scrolls_;
    Vector2 p = content->anchoredPosition();
    if (horizontal) p.x += delta.x;
    if (vertical) p.y += delta.y;
    MoveContentTo(p);
    return true;
}

void ScrollRect::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("content", content);
    f("viewport", viewport);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("movementType", movementType);
}

} // namespace rr::platform
