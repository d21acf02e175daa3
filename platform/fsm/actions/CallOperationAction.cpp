/*
 * Looks up a component operation by name when parameters are declared and calls it when the state
 * is entered. DeclareParams checks the names and the argument count and reads each argument with
 * the kind the operation expects. OnEnter then finds the object and component anew on each entry.
 * The two are linked by `operation_`: while it is null, entering the state calls nothing.
 */
#include "platform/fsm/actions/CallOperationAction.h"

#include "platform/core/AuthoringReport.h"
#include "platform/core/Transform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rr::platform::fsm {

void CallOperationAction::DeclareParams(FsmParamReader& p) {
    // Kept because OnEnter has no reader to ask when it reports a problem.
    context_ = p.Context();
    p.Param("gameObject", gameObject);
    p.Param("path", path);
    p.Param("component", component);
    p.Param("operation", operation);
    const auto& raw = p.Raw("arguments");
    if (!ComponentOperations::HasType(component)) {
        p.Error("component", fmt::format("no component type \"{}\" with operations", component));
        return;
    }
    // A borrowed pointer: the action does not own the operation, which has to outlive it.
    operation_ = ComponentOperations::Find(component, operation);
    if (!operation_) {
        p.Error("operation", fmt::format("{} has no operation \"{}\"", component, operation));
        return;
    }
    // A missing list counts as zero arguments, so an operation without parameters can leave
    // "arguments" out.
    const std::size_t count = raw.is_array() ? raw.size() : 0;
    if (!raw.is_null() && !raw.is_array()) p.Error("arguments", "must be an array");
    if (count != operation_->parameters.size()) {
        p.Error("arguments", fmt::format("{}.{} takes {} argument(s), {} given", component, operation,
                                         operation_->parameters.size(), count));
        // Keeps OnEnter from invoking with a list of the wrong length. With two parameters and one
        // argument given, the mismatch is reported and the action then does nothing on entry.
        operation_ = nullptr;
        return;
    }
    arguments.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Each element reads like a parameter of its own: a constant, a variable or a global.
        const std::string key = fmt::format("arguments[{}]", i);
        // Wraps the element in an object of its own, since the reader looks parameters up by name.
        // The second element is read under the key "arguments[1]".
        const nlohmann::ordered_json one{{key, raw[i]}};
        FsmParamReader element(one, p.Variables(), p.Context());
        // A variable of another kind is reported by the reader; ints and floats convert.
        element.Param(key, arguments[i], operation_->parameters[i]);
    }
}

void CallOperationAction::OnEnter() {
    // Comes first so that each early return below still leaves the action finished.
    Finish();
    if (!operation_) return;
    Ref<GameObject> object = gameObject.Resolve(Owner());
    if (object && !path.empty()) {
        auto child = object->transform().Find(path);
        // A path that matches no child empties the reference, so it ends in the same report as an
        // unresolved target.
        object = child ? Ref<GameObject>(&child->gameObject()) : Ref<GameObject>();
    }
    if (!object) {
        AuthoringReport::Problem(fmt::format("{}: no object \"{}\" to call {}.{} on", context_, path, component,
                                             operation));
        return;
    }
    auto target = ComponentOperations::FindComponent(component, *object);
    if (!target) {
        AuthoringReport::Problem(
            fmt::format("{}: object \"{}\" has no {} to call {} on", context_, object->name(), component, operation));
        return;
    }
    // The arguments are passed as parameters, not as values read when the machine was built.
    operation_->invoke(*target, arguments);
}

} // namespace rr::platform::fsm
