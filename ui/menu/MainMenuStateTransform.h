/*
 * Pairs a window with the transform the camera should take for it, and exposes both to scene data
 * as one entry of MainMenuCameraMover's list.
 */
#pragma once

#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "ui/menu/MainMenuState.h"

namespace rr::ui {

// The camera anchor of one window.
struct MainMenuStateTransform {
    MainMenuState state = MainMenuState::None;
    platform::Ref<platform::Transform> transform;

    void DeclareFields(platform::FieldVisitor& f) {
        f("state", state);
        f("transform", transform);
    }
};

} // namespace rr::ui
