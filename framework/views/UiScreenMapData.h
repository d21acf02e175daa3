#pragma once

#include "platform/core/Asset.h"
#include "platform/core/FieldVisitor.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::framework {

// One entry of the screen map: a screen's name, the resource path of its template and a type id.
struct ScreenItemData {
    std::string ScreenName;
    std::string Screen;
    std::int64_t TypeId = 0;

    void DeclareFields(platform::FieldVisitor& f) {
        f("ScreenName", ScreenName);
        f("Screen", Screen);
        f("TypeId", TypeId);
    }
};

class IUiScreenMapData {
public:
    virtual ~IUiScreenMapData() = default;
};

// The screen map asset. Nothing looks screens up through it yet.
class UiScreenMapData final : public platform::Asset, public IUiScreenMapData {
    RR_ASSET(UiScreenMapData)

public:
    std::vector<ScreenItemData> screens;

    template <class T>
    std::shared_ptr<T> FindScreen() const {
        throw std::logic_error("UiScreenMapData.FindScreen is not implemented");
    }

    void DeclareFields(platform::FieldVisitor& f) override {
        Asset::DeclareFields(f);
        f("screens", screens);
    }
};

} // namespace rr::framework
