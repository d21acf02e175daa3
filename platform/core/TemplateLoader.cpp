#include "platform/core/TemplateLoader.h"

#include "platform/core/Log.h"

namespace rr::platform {

Ref<GameObject> TemplateLoader::LoadTemplate(std::string_view, std::string_view) {
    return {};
}
bool TemplateLoader::BuildScene(std::string_view, Scene, std::string_view) {
    return false;
}
std::shared_ptr<Asset> TemplateLoader::LoadAsset(std::string_view, std::string_view) {
    return {};
}

} // namespace rr::platform
