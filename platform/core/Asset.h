#pragma once

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>

namespace rr::platform {

// A shared engine asset (configuration asset, material, sprite ...): a plain reference object held
// by std::shared_ptr, registered in Resources by path, copied by Instantiate through its field
// declaration. Concrete types put RR_ASSET(Type) at the top of the class.
class Asset : public std::enable_shared_from_this<Asset> {
public:
    virtual ~Asset() = default;

    virtual std::string_view TypeName() const = 0;
    virtual void DeclareFields(FieldVisitor&) {}
    // A fresh default-constructed asset of the same dynamic type (RR_ASSET provides it; without it
    // copies fall back to the type registry by name).
    virtual std::shared_ptr<Asset> NewOfSameType() const { return nullptr; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The Resources path it was registered under; empty for a copy or an unregistered asset.
    const std::string& resourcePath() const { return resourcePath_; }

protected:
    Asset() = default;
    Asset(const Asset& other) : std::enable_shared_from_this<Asset>(), name_(other.name_) {}
    Asset& operator=(const Asset&) = delete;

private:
    friend class Resources;
    std::string name_;
    std::string resourcePath_;
};

} // namespace rr::platform
