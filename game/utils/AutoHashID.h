#pragma once

#include "platform/core/FieldVisitor.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rr::game {

class IAutoHashID {
public:
    virtual ~IAutoHashID() = default;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string value) = 0;
    virtual std::int32_t ID() const = 0;
    virtual bool HasValue() const = 0;
    virtual void UpdateID() = 0;
};

// A name with its 32-bit hash, compared by hash. The hash is the CRC-32 of the name's bytes, the same
// as the animator's parameter hash; saved audio levels are keyed by it, so it must never change.
class AutoHashID final : public IAutoHashID {
public:
    AutoHashID() = default;
    explicit AutoHashID(std::string value) { SetName(std::move(value)); }

    static std::int32_t Hash(std::string_view name);

    const std::string& Name() const override { return name; }
    void SetName(std::string value) override {
        name = std::move(value);
        UpdateID();
    }
    std::int32_t ID() const override { return id; }
    bool HasValue() const override { return !name.empty(); }
    void UpdateID() override { id = Hash(name); }

    bool operator==(const IAutoHashID& other) const { return id == other.ID(); }

    // Authored as the name; the id is recomputed from it wherever it is used after loading.
    void DeclareFields(platform::FieldVisitor& f) {
        f("name", name);
        f("id", id);
    }

    std::string name;
    std::int32_t id = Hash("");
};

} // namespace rr::game
