/*
 * Turns a list of event names into a small state machine that writes each one it hears into a
 * shared log. The constructor registers the recording action, empties the log, builds a definition
 * in JSON and starts the machine. From then on an event moves the machine into a state of its own,
 * whose action logs the name and finishes, and that leads back to Idle.
 */
#include "tests/gameplay/GameplayFakes.h"

#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/FsmDefinition.h"

#include <nlohmann/json.hpp>

namespace rr::gameplay::fakes {
namespace {

class RecordEvent final : public platform::fsm::FsmAction {
public:
    explicit RecordEvent(std::vector<std::string>& log) : log_(log) {}
    void DeclareParams(platform::fsm::FsmParamReader& p) override { p.Param("event", event); }
    void OnEnter() override {
        log_.push_back(event.Value());
        Finish();
    }
    platform::fsm::StringParam event;

private:
    std::vector<std::string>& log_;
};

} // namespace

std::vector<std::string>& EventRecorder::Log() {
    // One list serves all recorders, because the action factory takes no argument that could tell
    // them apart.
    static std::vector<std::string> log;
    return log;
}

EventRecorder::EventRecorder(const std::vector<std::string>& events) {
    // A static initialiser runs once per process, so later recorders do not register the action
    // type again.
    static const bool registered = [] {
        platform::fsm::FsmActionRegistry::Register("RecordTestEvent",
                                                   [] { return std::make_unique<RecordEvent>(Log()); });
        return true;
    }();
    (void)registered;
    Log().clear();
    nlohmann::ordered_json def = {{"name", "Recorder"}, {"startState", "Idle"}};
    def["states"] = nlohmann::ordered_json::array({{{"name", "Idle"}}});
    def["globalTransitions"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The index keeps state names distinct even if an event is listed twice: {"A", "B"} gives
        // Heard0 and Heard1.
        const std::string state = "Heard" + std::to_string(i);
        def["states"].push_back({{"name", state},
                                 {"actions", {{{"type", "RecordTestEvent"}, {"event", events[i]}}}},
                                 {"transitions", {{{"event", "FINISHED"}, {"to", "Idle"}}}}});
        def["globalTransitions"].push_back({{"event", events[i]}, {"to", state}});
    }
    machine_ = platform::fsm::Fsm::Create(platform::fsm::FsmDefinition::Parse(def.dump(), "event recorder"));
    machine_->Start();
}

} // namespace rr::gameplay::fakes
