#pragma once

#include "platform/core/Behaviour.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/MachineTemplate.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform::fsm {

// One variable value as the component's field declaration carries it (Instantiate, authored JSON,
// text dumps): the value's text form, or the handle(s) of object kinds, so copies remap them.
struct VariableField {
    std::string name;
    std::string value;
    Ref<Object> object;
    std::vector<Ref<Object>> objects;

    void DeclareFields(FieldVisitor& f);
};

// A state machine on a scene object. Several may sit on one object, told apart by their name.
// Built from a machine template (a Resources path) when it wakes, so the code that instantiated it
// can set its variables before it starts; it starts on its first update (a machine authored switched
// off starts on the first update after it is switched on). It runs only while enabled and active,
// and ends when its object is destroyed, also from inside one of its own actions.
//
// Authored in a template as {"type": "StateMachine", "enabled": false, "fields": {"fsmName": "Quest",
// "template": "Fsm/Quest", "variables": [{"name": "Progress", "value": "0"}]}}.
class StateMachine : public Behaviour {
    RR_COMPONENT(StateMachine)

public:
    StateMachine();
    ~StateMachine() override;

    void DeclareFields(FieldVisitor& f) override;

    const std::string& FsmName() const { return fsmName_; }
    void SetFsmName(std::string name);
    const std::shared_ptr<MachineTemplate>& Template() const { return template_; }
    // Replaces the machine by a new one of the template (only before it has started).
    void SetTemplate(std::shared_ptr<MachineTemplate> machineTemplate);
    void SetDefinition(FsmDefinitionPtr definition);

    fsm::Fsm& Fsm() const { return *machine_; }
    const std::shared_ptr<fsm::Fsm>& MachinePtr() const { return machine_; }
    VariableSet& Variables() const { return machine_->Variables(); }
    bool HasStarted() const { return machine_->HasStarted(); }
    const std::string& ActiveStateName() const { return machine_->ActiveStateName(); }
    void SendEvent(std::string_view eventName) { machine_->SendEvent(eventName); }

    // The machine named `fsmName` on the object, or empty.
    static Ref<StateMachine> Find(const GameObject& object, std::string_view fsmName);
    static Ref<StateMachine> Find(const Ref<GameObject>& object, std::string_view fsmName);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Rebuild(FsmDefinitionPtr definition);
    void WriteFields();
    void ApplyFields();

    std::string fsmName_;
    std::shared_ptr<MachineTemplate> template_;
    std::vector<VariableField> variables_;
    std::shared_ptr<fsm::Fsm> machine_;
};

} // namespace rr::platform::fsm
