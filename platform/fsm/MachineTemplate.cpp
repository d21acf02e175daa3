/*
 * Parses a machine's JSON on first request and keeps the result until a field visitor changes the
 * text.
 */
#include "platform/fsm/MachineTemplate.h"

#include "platform/core/Resources.h"

namespace rr::platform::fsm {

void MachineTemplate::DeclareFields(FieldVisitor& f) {
    auto before = json_;
    f("json", json_);
    // A visitor that only reads leaves the text equal, and the parsed definition survives.
    if (json_ != before) {
        parsed_ = false;
        definition_.reset();
    }
}

const FsmDefinitionPtr& MachineTemplate::Definition() const {
    if (!parsed_) {
        // Set before parsing, so text that fails is parsed and logged once, and later calls return
        // the same empty result.
        parsed_ = true;
        definition_ = FsmDefinition::Parse(json_, !source_.empty()         ? std::string_view(source_)
                                                  : resourcePath().empty() ? name()
                                                                           : resourcePath());
    }
    return definition_;
}

void MachineTemplate::Register(std::string path, std::string json, std::string source) {
    // Copied before path is moved away below; the loader copies its captures into each asset, so
    // it can run more than once.
    auto name = path;
    Resources::RegisterAsset(std::move(path),
                             [json = std::move(json), name = std::move(name), source = std::move(source)] {
                                 auto asset = std::make_shared<MachineTemplate>(json);
                                 asset->SetName(name);
                                 asset->source_ = source;
                                 return std::shared_ptr<Asset>(asset);
                             });
}

std::shared_ptr<MachineTemplate> MachineTemplate::Load(std::string_view path) {
    return Resources::Load<MachineTemplate>(path);
}

} // namespace rr::platform::fsm
