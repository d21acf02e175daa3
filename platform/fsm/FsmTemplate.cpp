/*
 * Keeps a state machine's JSON as an asset, parses it when Definition is first asked for and
 * caches the result until the JSON changes.
 */
#include "platform/fsm/FsmTemplate.h"

#include "platform/core/Resources.h"

namespace rr::platform::fsm {

void FsmTemplate::DeclareFields(FieldVisitor& f) {
    // The visitor may write to json_, so comparing with a copy shows whether the cached definition
    // is stale.
    auto before = json_;
    f("json", json_);
    if (json_ != before) {
        parsed_ = false;
        definition_.reset();
    }
}

const FsmDefinitionPtr& FsmTemplate::Definition() const {
    if (!parsed_) {
        // Set before parsing, so an empty result is cached too and not parsed again on each call.
        parsed_ = true;
        definition_ = FsmDefinition::Parse(json_, resourcePath().empty() ? name() : resourcePath());
    }
    return definition_;
}

void FsmTemplate::Register(std::string path, std::string json) {
    // Copied first, because path is moved into the registration while the factory still needs the
    // name.
    auto name = path;
    Resources::RegisterAsset(std::move(path), [json = std::move(json), name = std::move(name)] {
        auto asset = std::make_shared<FsmTemplate>(json);
        asset->SetName(name);
        return std::shared_ptr<Asset>(asset);
    });
}

std::shared_ptr<FsmTemplate> FsmTemplate::Load(std::string_view path) {
    return Resources::Load<FsmTemplate>(path);
}

} // namespace rr::platform::fsm
