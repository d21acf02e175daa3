#include "game/profile/RecordJson.h"

#include "platform/core/Log.h"

namespace rr::game {

const OrderedJson* RecordReader::Present(const OrderedJson& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

void RecordReader::Warn(std::string_view name, std::string_view problem) const {
    platform::Log::Warning("Profile record \"" + record_ + "\": member \"" + std::string(name) + "\" " +
                           std::string(problem));
}

bool RecordReader::WrongKind(std::string_view name, const OrderedJson& value,
                             std::string_view expected) const {
    Warn(name,
         "holds " + std::string(value.type_name()) + ", not " + std::string(expected) + "; default kept");
    return false;
}

} // namespace rr::game
