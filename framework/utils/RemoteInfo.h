#pragma once

#include "platform/core/Asset.h"

#include <cstdint>
#include <string>

namespace rr::framework {

// A named remote source, authored as a configuration asset.
class RemoteInfo final : public platform::Asset {
    RR_ASSET(RemoteInfo)

public:
    std::string Name;
    std::int32_t SourceId = 0;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("Name", Name);
        f("SourceId", SourceId);
    }
};

} // namespace rr::framework
