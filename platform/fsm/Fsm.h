#pragma once

#include "platform/core/Ref.h"
#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmDefinition.h"
#include "platform/fsm/FsmEvents.h"
#include "platform/fsm/VariableSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform::fsm {

// A running machine: its own variables, one action object per authored action, the active state.
// Event handling is synchronous: an event sent from outside is handled before SendEvent returns;
// an event sent while the machine is inside one of its own actions is handled as soon as that
// action's hook returns (the rest of the state's actions are not entered when it leaves the state).
// Transitions within one frame are bounded: past kMaxTransitionsPerFrame the chain is cut, logged,
// and the machine ignores further events until the next frame.
class Fsm : public std::enable_shared_from_this<Fsm> {
public:
    static constexpr int kMaxTransitionsPerFrame = 200;

    // Builds a machine from its authored form; declares the definition's globals. Never empty.
    static std::shared_ptr<Fsm> Create(FsmDefinitionPtr definition, std::string name = {});
    ~Fsm();
    Fsm(const Fsm&) = delete;
    Fsm& operator=(const Fsm&) = delete;

    // A new, not started machine of the same definition whose variables start as copies of this
    // machine's current values.
    std::shared_ptr<Fsm> Copy() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const FsmDefinitionPtr& Definition() const { return definition_; }
    VariableSet& Variables() { return variables_; }
    const VariableSet& Variables() const { return variables_; }

    // Enters the start state (once). Events sent before Start are ignored.
    void Start();
    bool HasStarted() const { return started_; }
    // Leaves the active state (its actions get OnExit) and ends the machine for good.
    void Stop();
    bool IsStopped() const { return stopped_; }
    // A switched-off machine neither updates nor handles events; switching it on resumes it.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // Per-frame hooks (the component calls them; a machine driven by hand calls them itself).
    // Update starts a machine that has not started yet.
    void Update();
    void LateUpdate();

    void SendEvent(std::string_view eventName);
    void SendEvent(FsmEvents::Id event);
    // Sends to every started, enabled machine, in the order they started.
    static void Broadcast(std::string_view eventName);
    static void Broadcast(FsmEvents::Id event);
    // Forgets every listener (Engine::Reset): machines that outlive a reset hear no broadcasts.
    static void ResetBroadcasts();

    // Index and name of the active state; -1 and empty before Start or without states.
    int ActiveState() const { return current_; }
    const std::string& ActiveStateName() const;

    // The object the machine runs on (set by its component; empty for a machine driven by hand).
    const Ref<GameObject>& Owner() const { return owner_; }
    void SetOwner(const Ref<GameObject>& owner);

    // The machine named `name` on this machine's own object (this machine itself when it has no
    // object and the name is its own), or on `object`; empty when there is none.
    std::shared_ptr<Fsm> FindMachine(std::string_view name);
    static std::shared_ptr<Fsm> FindMachine(const Ref<GameObject>& object, std::string_view name);

    // A machine run by this one (a sub-machine from a template): updated after this machine's own
    // actions while it is started and enabled, stopped with it. It starts when its user starts it.
    std::shared_ptr<Fsm> CreateSubFsm(FsmDefinitionPtr definition);
    const std::vector<std::shared_ptr<Fsm>>& SubFsms() const { return subs_; }
    // Stops a sub-machine of this one and lets it go (a machine that is not one does nothing).
    void RemoveSubFsm(const std::shared_ptr<Fsm>& sub);

private:
    struct State {
        std::vector<std::unique_ptr<FsmAction>> actions;
        bool anyLateUpdate = false;
    };
    struct Token {};

public:
    Fsm(Token, FsmDefinitionPtr definition, std::string name);

private:
    void Build();
    bool Runnable() const { return started_ && !stopped_ && enabled_ && current_ >= 0; }
    void Drive(int next);
    void Leave();
    int EnterCurrent();
    void ExitCurrent();
    int CheckFinished();
    void StepActions(const char* hook, void (FsmAction::*step)(), bool lateOnly);
    int TakeTransition();
    int FindTransition(FsmEvents::Id event) const;
    bool CountTransition(int next);
    bool ChainCut() const;
    template <class Hook>
    void Call(FsmAction& action, const char* hook, Hook&& fn);

    FsmDefinitionPtr definition_;
    std::string name_;
    Ref<GameObject> owner_;
    VariableSet variables_;
    std::vector<State> states_;
    std::vector<std::shared_ptr<Fsm>> subs_;
    std::vector<FsmEvents::Id> pending_;
    std::size_t pendingHead_ = 0;
    int current_ = -1;
    std::size_t entered_ = 0; // actions of the active state that got OnEnter
    std::uint64_t visit_ = 0; // counts state entries, so a self-transition reads as a new visit
    bool started_ = false;
    bool stopped_ = false;
    bool enabled_ = true;
    bool finishedSent_ = false;
    int depth_ = 0;
    std::int64_t chainFrame_ = -1;
    int chainCount_ = 0;
};

// Sends an event to every machine (see Fsm::Broadcast).
inline void Broadcast(std::string_view eventName) {
    Fsm::Broadcast(eventName);
}

} // namespace rr::platform::fsm
