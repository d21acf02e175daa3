/*
 * Hashes the name on every call; two names can share an id.
 */
#include "platform/render/Shader.h"

#include "platform/render/Crc32.h"

namespace rr::platform {

std::int32_t Shader::PropertyToID(std::string_view name) {
    return static_cast<std::int32_t>(Crc32(name));
}

} // namespace rr::platform
