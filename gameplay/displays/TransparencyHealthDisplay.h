#pragma once

#include "gameplay/displays/AbstractHealthDisplay.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "platform/ui/Image.h"

namespace rr::gameplay {

// A damage overlay: fades an image with the vehicle's health (opaque as health falls, by default).
// Without a health reference it follows whichever vehicle is current.
class TransparencyHealthDisplay final : public AbstractHealthDisplay {
    RR_COMPONENT(TransparencyHealthDisplay)

public:
    platform::Ref<HealthSystemComponent> healthReference;
    platform::Ref<platform::Image> image;
    bool invert = true;

    void DeclareFields(platform::FieldVisitor& f) override {
        AbstractHealthDisplay::DeclareFields(f);
        f("healthReference", healthReference);
        f("image", image);
        f("invert", invert);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void HealthUpdate(float health, float maxHealth) override;

private:
    void EndPlayerTask();

    platform::rx::DisposablePtr connectToPlayerTask;
};

} // namespace rr::gameplay
