/*
 * Shows a bool with two objects: true turns on partComplete, false turns on partNonComplete. With
 * both set, exactly one is active after OnInitialize(); an unset one is skipped.
 */
#pragma once

#include "framework/views/UiView.h"
#include "platform/core/GameObject.h"

namespace rr::ui {

// One segment of a part's step bar: filled or not.
class PanelUpgradePartUiView final : public framework::UiView<bool> {
    RR_COMPONENT(PanelUpgradePartUiView)

public:
    platform::Ref<platform::GameObject> partComplete;
    platform::Ref<platform::GameObject> partNonComplete;

    void DeclareFields(platform::FieldVisitor& f) override {
        UiView::DeclareFields(f);
        f("partComplete", partComplete);
        f("partNonComplete", partNonComplete);
    }

protected:
    void OnInitialize(const bool& filled) override {
        if (partComplete) partComplete->SetActive(filled);
        if (partNonComplete) partNonComplete->SetActive(!filled);
        // The base class gets the value after both objects have been switched.
        UiView::OnInitialize(filled);
    }
};

} // namespace rr::ui
