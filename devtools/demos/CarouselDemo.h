#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "ui/selectors/CarouselSelectorView.h"
#include "ui/selectors/SelectorItemView.h"

#include <cstdint>

namespace rr::devtools {

// A demo of the carousel: `count` pooled cards of `item`, laid out by `scrollView`.
class CarouselDemo final : public platform::Behaviour {
    RR_COMPONENT(CarouselDemo)

public:
    platform::Ref<ui::SelectorItemView> item;
    std::int32_t count = 0;
    platform::Ref<ui::CarouselSelectorView> scrollView;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("item", item);
        f("count", count);
        f("scrollView", scrollView);
    }

protected:
    void Start() override;
};

// The demo's card: adds nothing to the base card.
class DemoItemView final : public ui::SelectorItemView {
    RR_COMPONENT(DemoItemView)

public:
    platform::Vector2 scaleLimit{0.4f, 1.0f};
    platform::Ref<platform::Transform> target;
    platform::Vector3 defaultScale{1.0f, 1.0f, 1.0f};

    void DeclareFields(platform::FieldVisitor& f) override {
        SelectorItemView::DeclareFields(f);
        f("scaleLimit", scaleLimit);
        f("target", target);
        f("defaultScale", defaultScale);
    }
};

} // namespace rr::devtools
