/*
 * Ties a machine to a scene object: lifecycle calls are passed on to the machine, and the field
 * declaration copies its variables out and back in. The constructor creates a machine without a
 * definition and Rebuild replaces it whole, so the other methods use machine_ without checking it.
 * A new definition is built into a machine only until the current one has started. Variables
 * travel as text, except object kinds, which travel as handles so that a visitor can remap them.
 */
#include "platform/fsm/StateMachine.h"

#include "platform/core/AuthoringReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace rr::platform::fsm {

namespace {

bool IsObjectKind(VarType type) {
    return type == VarType::Object || type == VarType::SceneObject;
}

} // namespace

namespace {

// A handle to any object (a component or a GameObject). Authored references to a whole object take
// the object itself.
class AnyObjectAccess final : public RefAccess {
public:
    explicit AnyObjectAccess(Ref<Object>& ref) : ref_(ref) {}
    Object* Get() const override { return ref_.get(); }
    // Accepts an object of any type, so it never refuses; null clears the handle.
    bool Set(Object* target) override {
        ref_ = target ? Ref<Object>(target) : Ref<Object>();
        return true;
    }
    Object* Resolve(GameObject& object) const override { return &object; }

private:
    Ref<Object>& ref_;
};

class AnyObjectListAccess final : public ListAccess {
public:
    explicit AnyObjectListAccess(std::vector<Ref<Object>>& list) : list_(list) {}
    std::size_t Size() const override { return list_.size(); }
    void Resize(std::size_t size) override { list_.resize(size); }
    void VisitElement(std::size_t index, FieldVisitor& visitor) override {
        AnyObjectAccess access(list_[index]);
        visitor.Reference({}, access);
    }

private:
    std::vector<Ref<Object>>& list_;
};

bool IsGameObject(const Object* o) {
    return o && o->TypeName() == GameObject::kTypeName;
}

// A scene-object variable takes a GameObject; given a component, it takes the component's object.
FsmObjectRef AsSceneObject(const Ref<Object>& ref) {
    Object* o = ref.get();
    if (!o || IsGameObject(o)) return FsmObjectRef(ref);
    // Here the handle is neither empty nor a GameObject, and the cast relies on such an object
    // being a Component.
    return FsmObjectRef(Ref<GameObject>(&static_cast<Component*>(o)->gameObject()));
}

} // namespace

void VariableField::DeclareFields(FieldVisitor& f) {
    f("name", name);
    f("value", value);
    AnyObjectAccess access(object);
    f.Reference("object", access);
    AnyObjectListAccess list(objects);
    f.List("objects", list);
}

StateMachine::StateMachine() : machine_(fsm::Fsm::Create(nullptr)) {}

StateMachine::~StateMachine() {
    // Dropping machine_ alone might not end the machine, since MachinePtr() lets others share
    // ownership.
    if (machine_) machine_->Stop();
}

void StateMachine::SetFsmName(std::string name) {
    fsmName_ = std::move(name);
    machine_->SetName(fsmName_);
}

void StateMachine::SetTemplate(std::shared_ptr<MachineTemplate> machineTemplate) {
    template_ = std::move(machineTemplate);
    Rebuild(template_ ? template_->Definition() : nullptr);
}

void StateMachine::SetDefinition(FsmDefinitionPtr definition) {
    template_.reset();
    Rebuild(std::move(definition));
}

void StateMachine::Rebuild(FsmDefinitionPtr definition) {
    if (machine_->HasStarted()) {
        Log::Error(fmt::format("StateMachine \"{}\": the machine has started; its template stays", fsmName_));
        return;
    }
    // A name given earlier wins: a component named "Boss" keeps it with a definition named
    // "Quest", while an unnamed one becomes "Quest".
    if (fsmName_.empty() && definition) fsmName_ = definition->name;
    // Only the enabled switch is carried over; variable values set on the old machine do not reach
    // the new one.
    auto enabled = machine_->Enabled();
    machine_ = fsm::Fsm::Create(std::move(definition), fsmName_);
    machine_->SetEnabled(enabled);
    // A machine built before the component is alive gets its owner in Awake.
    if (alive()) machine_->SetOwner(Ref<GameObject>(&gameObject()));
}

// The machine's variables into the declared fields, so a copy or a dump sees the current values.
void StateMachine::WriteFields() {
    const auto& vars = machine_->Variables();
    variables_.resize(vars.Count());
    for (std::size_t i = 0; i < vars.Count(); ++i) {
        const auto& v = vars.At(i);
        auto& field = variables_[i];
        // Clears what an earlier pass left in this slot, so that an old handle or text cannot stay
        // beside the new value.
        field = VariableField{};
        field.name = v.name;
        const auto& value = v.value;
        if (IsObjectKind(value.Type())) {
            field.object = value.AsObject().ref;
        } else if (value.Type() == VarType::Array && IsObjectKind(value.ElementType())) {
            for (const auto& item : value.Items())
                field.objects.push_back(item.AsObject().ref);
        } else {
            field.value = value.ToText();
        }
    }
}

// Declared fields (authored overrides, or a copy's values) into the machine's variables.
void StateMachine::ApplyFields() {
    auto& vars = machine_->Variables();
    for (const auto& field : variables_) {
        // Matched by name, not position, so a list may hold just some of the variables; those it
        // omits keep their current value.
        auto* v = vars.Find(field.name);
        if (!v) {
            AuthoringReport::Problem(
                fmt::format("StateMachine \"{}\": no variable \"{}\" to set", fsmName_, field.name));
            continue;
        }
        auto& value = v->value;
        if (value.Type() == VarType::SceneObject) {
            value.SetObject(AsSceneObject(field.object));
        } else if (value.Type() == VarType::Object) {
            value.SetObject(FsmObjectRef(field.object));
        } else if (value.Type() == VarType::Array && IsObjectKind(value.ElementType())) {
            auto& items = value.Items();
            items.clear();
            for (const auto& o : field.objects)
                items.push_back(value.ElementType() == VarType::SceneObject
                                    ? FsmValue::SceneObject(AsSceneObject(o))
                                    : FsmValue::Object(FsmObjectRef(o)));
        } else if (!value.ParseText(field.value)) {
            // ParseText left the variable unchanged, so text such as "abc" for an int keeps the
            // old number.
            AuthoringReport::Problem(fmt::format("StateMachine \"{}\": \"{}\" is not a {} value for \"{}\"",
                                                 fsmName_, field.value, ToString(value.Type()), field.name));
        }
    }
}

void StateMachine::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    // Current values out first, so a copy or a dump sees them; whatever the visitor wrote (authored
    // overrides, a copy's values) goes into the machine afterwards.
    WriteFields();
    // Visited as copies, so that a change can be detected and sent through the setters, which also
    // update the machine.
    auto name = fsmName_;
    auto machineTemplate = template_;
    f("fsmName", name);
    f("template", machineTemplate);
    f("variables", variables_);
    // The name goes first: after the template, an empty name would erase the one Rebuild had just
    // taken from the definition.
    if (name != fsmName_) SetFsmName(name);
    // Compared by pointer. Once the machine has started, a different template is ignored here and
    // template_ stays as it was.
    if (machineTemplate != template_ && !machine_->HasStarted()) SetTemplate(std::move(machineTemplate));
    // Comes last because SetTemplate replaces the machine, and values applied before that would be
    // lost.
    ApplyFields();
}

void StateMachine::Awake() {
    machine_->SetOwner(Ref<GameObject>(&gameObject()));
}

void StateMachine::OnEnable() {
    machine_->SetEnabled(true);
}

void StateMachine::OnDisable() {
    machine_->SetEnabled(false);
}

void StateMachine::Update() {
    // Keep the machine alive through the call: an action may destroy this component's object.
    auto machine = machine_;
    machine->Update();
}

void StateMachine::LateUpdate() {
    auto machine = machine_;
    machine->LateUpdate();
}

void StateMachine::OnDestroy() {
    machine_->Stop();
}

Ref<StateMachine> StateMachine::Find(const GameObject& object, std::string_view fsmName) {
    // The first live match in component order wins when two machines share a name; an empty
    // fsmName matches only an unnamed machine.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        auto& c = object.componentAt(i);
        if (!c.alive()) continue;
        if (auto* machine = dynamic_cast<StateMachine*>(&c); machine && machine->fsmName_ == fsmName)
            return Ref<StateMachine>(machine);
    }
    return {};
}

Ref<StateMachine> StateMachine::Find(const Ref<GameObject>& object, std::string_view fsmName) {
    auto* o = object.get();
    return o ? Find(*o, fsmName) : Ref<StateMachine>();
}

} // namespace rr::platform::fsm
