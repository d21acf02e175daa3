/*
 * Reads a machine template path and a list of input values from a JSON parameter, then creates a
 * sub-machine from the template and sets those inputs on it. A bad input is reported and left out
 * while the others are kept.
 */
#include "platform/fsm/TemplateControl.h"

#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmParamReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rr::platform::fsm {

void TemplateControl::Read(FsmParamReader& reader, std::string_view name) {
    const auto& json = reader.Raw(name);
    // Null counts as no template given, not as an error.
    if (json.is_null()) return;
    if (!json.is_object() || !json.contains("template") || !json["template"].is_string()) {
        reader.Error(name, "a template control needs {\"template\": \"<path>\"}");
        return;
    }
    auto path = json["template"].get<std::string>();
    template_ = MachineTemplate::Load(path);
    if (!IsSet()) {
        reader.Error(name, fmt::format("no machine template \"{}\"", path));
        template_.reset();
        return;
    }
    const auto& templateVars = template_->Definition()->variables;
    if (!json.contains("inputs")) return;
    if (!json["inputs"].is_array()) {
        reader.Error(name, "\"inputs\" must be an array");
        return;
    }
    for (const auto& input : json["inputs"]) {
        if (!input.is_object() || !input.contains("name") || !input["name"].is_string()) {
            reader.Error(name, fmt::format("input {} needs a \"name\"", input.dump()));
            continue;
        }
        auto varName = input["name"].get<std::string>();
        const auto* var = templateVars.Find(varName);
        if (!var) {
            reader.Error(name, fmt::format("template \"{}\" has no variable \"{}\"", path, varName));
            continue;
        }
        Input entry{varName, {}};
        // Wrapped under a fixed key so that a parameter reader can read it with the kind of the
        // template's variable: {"name": "Progress", "value": 5} becomes {"value": 5}, and a
        // missing value becomes null.
        nlohmann::ordered_json wrapped{{"value", input.value("value", nlohmann::ordered_json())}};
        FsmParamReader inputReader(wrapped, reader.Variables(),
                                   fmt::format("{} input \"{}\"", reader.Context(), varName));
        inputReader.Param("value", entry.value, var->value.Type(), var->value.EnumType());
        if (inputReader.Finish()) inputs_.push_back(std::move(entry));
    }
}

std::shared_ptr<Fsm> TemplateControl::CreateSubFsm(Fsm& parent) const {
    if (!IsSet()) return nullptr;
    return parent.CreateSubFsm(template_->Definition());
}

void TemplateControl::ApplyOverrides(Fsm& sub) const {
    // Get() runs on each call, so values are fetched when the overrides are applied, not when the
    // JSON was read.
    for (const auto& input : inputs_)
        sub.Variables().Set(input.name, input.value.Get());
}

} // namespace rr::platform::fsm
