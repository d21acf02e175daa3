/*
 * Splits a level-list item into a model with observable scale and name, a read-only interface to
 * it, and a view that draws it. Writers use the concrete model's setters; the view subscribes to
 * the scale and picks up the name during the redraw.
 */
#pragma once

#include "framework/views/UiView.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace rr::ui {

// A level-list item: its scale fades and sizes it. No menu creates one.
class ILevelScrollerUiModel {
public:
    virtual ~ILevelScrollerUiModel() = default;
    // Read-only, so code that holds just the interface can watch the value but has to go through
    // the concrete model to change it.
    virtual const platform::rx::IReadOnlyReactiveProperty<float>& Scale() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::string>& Name() const = 0;
};

class LevelItemUiModel final : public ILevelScrollerUiModel {
public:
    // Starts at 1, so an item whose scale is never set is drawn opaque and at full size.
    platform::rx::ReactiveProperty<float> scale{1.0f};
    platform::rx::ReactiveProperty<std::string> name;

    const platform::rx::IReadOnlyReactiveProperty<float>& Scale() const override { return scale; }
    const platform::rx::IReadOnlyReactiveProperty<std::string>& Name() const override { return name; }
    void SetScale(float value) { scale.SetValue(value); }
    void SetName(std::string value) { name.SetValue(std::move(value)); }
    // The list has no level pictures.
    void SetTexture() {}
};

class LevelItemUiView final : public framework::UiView<std::shared_ptr<LevelItemUiModel>> {
    RR_COMPONENT(LevelItemUiView)

public:
    static constexpr float defaultScale = 1.0f;

    // May be left empty, as may the transform and the text: each is checked before it is used.
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Transform> targetTransform;
    platform::Ref<platform::Text> text;
    // Not drawn by the redraw.
    platform::Ref<platform::Image> image;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnInitialize(const std::shared_ptr<LevelItemUiModel>& model) override;
    void OnRelease() override;
    framework::Routine OnUpdateView() override;
};

// Plain data of a level-list item.
struct LevelItemModel {
    float scale = 1.0f;
    std::string name;
};

// Adds no fields or behaviour to the base; it gives objects a component type to be found by.
class LevelScrollerItemUiView final : public platform::Behaviour {
    RR_COMPONENT(LevelScrollerItemUiView)
};

} // namespace rr::ui
