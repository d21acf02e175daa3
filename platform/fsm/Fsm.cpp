/*
 * Runs state machines with synchronous event handling. Build turns each authored state into action
 * objects that work on this machine's variables. Start, SendEvent, Update and LateUpdate share one
 * pattern: hold a reference to the machine, raise depth_, run hooks through Call and finish with
 * Leave. Events sent while depth_ is above zero wait in pending_; TakeTransition matches them
 * against the current state once a hook returns, and Drive exits the old state and enters the next
 * until no transition is due. Started machines also join one shared list that Broadcast walks.
 */
#include "platform/fsm/Fsm.h"

#include "platform/core/AuthoringReport.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/FsmParamReader.h"
#include "platform/fsm/FsmResetHook.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/fsm/StateMachine.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

namespace rr::platform::fsm {

namespace {

// Machines that hear broadcasts, in start order. Entries of ended machines are dropped once no
// broadcast is walking the list.
struct Listeners {
    std::vector<std::weak_ptr<Fsm>> machines;
    // Number of broadcasts in progress, nested ones included; entries may be emptied but not
    // erased while it is above zero.
    int walking = 0;
    bool dirty = false;

    void Compact() {
        if (walking > 0 || !dirty) return;
        std::erase_if(machines, [](const std::weak_ptr<Fsm>& m) { return m.expired(); });
        dirty = false;
    }
};

Listeners& BroadcastList() {
    // Never destroyed: machines owned by objects that outlive static destruction still unlist.
    static Listeners* listeners = new Listeners;
    return *listeners;
}

} // namespace

// A null definition becomes an empty one, so definition_ can be read without a check. Such a
// machine has no states and does not become runnable.
std::shared_ptr<Fsm> Fsm::Create(FsmDefinitionPtr definition, std::string name) {
    if (!definition) definition = std::make_shared<const FsmDefinition>();
    if (name.empty()) name = definition->name;
    auto fsm = std::make_shared<Fsm>(Token{}, std::move(definition), std::move(name));
    fsm->Build();
    return fsm;
}

// variables_ must read the member definition_, because the parameter has already been moved from.
// This relies on definition_ being declared before variables_.
Fsm::Fsm(Token, FsmDefinitionPtr definition, std::string name)
    : definition_(std::move(definition)), name_(std::move(name)), variables_(definition_->variables) {
    pending_.reserve(16);
}

Fsm::~Fsm() {
    // The broadcast list holds weak handles; it only needs to forget us.
    BroadcastList().dirty = true;
    // The weak handle has expired by the time the destructor runs, so Compact can drop it. During
    // a broadcast it does nothing, and dirty leaves the work to the end of the walk.
    BroadcastList().Compact();
}

void Fsm::Build() {
    if (!definition_->globals.is_null())
        GlobalVariables::DeclareFromJson(definition_->globals, fmt::format("machine \"{}\" globals", name_));
    // states_ keeps the same indices as definition_->states, since current_ indexes both.
    states_.resize(definition_->states.size());
    for (std::size_t s = 0; s < definition_->states.size(); ++s) {
        const auto& stateDef = definition_->states[s];
        for (std::size_t a = 0; a < stateDef.actions.size(); ++a) {
            const auto& actionDef = stateDef.actions[a];
            auto context = fmt::format("machine \"{}\" state \"{}\" action {} ({})", name_, stateDef.name, a,
                                       actionDef.type);
            auto action = FsmActionRegistry::Create(actionDef.type);
            if (!action) {
                AuthoringReport::Problem(fmt::format("{}: unknown action type", context));
                // The state is built without this action, so it can still finish once its other
                // actions have.
                continue;
            }
            action->fsm_ = this;
            action->typeName_ = actionDef.type;
            FsmParamReader reader(actionDef.params, variables_, context);
            action->DeclareParams(reader);
            reader.Finish();
            states_[s].anyLateUpdate = states_[s].anyLateUpdate || action->WantsLateUpdate();
            states_[s].actions.push_back(std::move(action));
        }
    }
}

// The owner, sub-machines and waiting events are not carried over.
std::shared_ptr<Fsm> Fsm::Copy() const {
    auto copy = std::make_shared<Fsm>(Token{}, definition_, name_);
    // Values are copied into the copy's own variables before its actions bind to them.
    copy->variables_ = variables_;
    copy->enabled_ = enabled_;
    copy->Build();
    return copy;
}

const std::string& Fsm::ActiveStateName() const {
    static const std::string none;
    return current_ >= 0 ? definition_->states[static_cast<std::size_t>(current_)].name : none;
}

// An exception is logged and goes no further, so the machine carries on as if the hook had
// returned. An action whose OnEnter throws still counts as entered and gets OnExit later.
template <class Hook>
void Fsm::Call(FsmAction& action, const char* hook, Hook&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        // The context is formatted only here, so the happy path stays free of allocations.
        Log::Exception(e, fmt::format("machine \"{}\" state \"{}\" action {} {}", name_, ActiveStateName(),
                                      action.TypeName(), hook));
    } catch (...) {
        Log::Exception("unknown exception", fmt::format("machine \"{}\" state \"{}\" action {} {}", name_,
                                                        ActiveStateName(), action.TypeName(), hook));
    }
}

void Fsm::Start() {
    if (started_ || stopped_) return;
    started_ = true;
    EnsureFsmResetHook();
    BroadcastList().machines.push_back(weak_from_this());
    if (states_.empty()) return;
    // A hook may release the last outside reference to this machine; this one keeps it alive until
    // Leave is done.
    auto keep = shared_from_this();
    ++depth_;
    Drive(definition_->startState);
    Leave();
}

void Fsm::Stop() {
    if (stopped_) return;
    auto keep = shared_from_this();
    ++depth_;
    // The state is exited before stopped_ is set. Events sent from OnExit may still be queued
    // here, and the clear below discards them.
    if (current_ >= 0 && started_) ExitCurrent();
    stopped_ = true;
    pending_.clear();
    pendingHead_ = 0;
    for (auto& sub : subs_)
        sub->Stop();
    Leave();
    auto& list = BroadcastList();
    // Comparing with owner_before both ways tests for the same control block without locking. The
    // entry is emptied rather than erased because a broadcast may be walking the list by index.
    for (auto& m : list.machines)
        if (!m.owner_before(keep) && !keep.owner_before(m)) m.reset();
    list.dirty = true;
    list.Compact();
}

// Pairs with each ++depth_. Only the outermost call drains the queue; a nested one just lowers the
// count.
void Fsm::Leave() {
    // Events that arrived while the machine was busy outside an action hook (updating its
    // sub-machines, say) are handled before control goes back to the caller.
    while (depth_ == 1 && pendingHead_ < pending_.size() && Runnable() && !ChainCut())
        Drive(TakeTransition());
    --depth_;
}

// No reset is needed to lift the cut: once the frame number moves on, the comparison with
// chainFrame_ fails.
bool Fsm::ChainCut() const {
    return chainFrame_ == Time::frameCount() && chainCount_ > kMaxTransitionsPerFrame;
}

// Entering the start state counts too. With the limit at 200, the 200th transition of a frame is
// accepted; the 201st is refused and empties the queue, and the count of 201 makes ChainCut true.
bool Fsm::CountTransition(int next) {
    auto frame = Time::frameCount();
    if (frame != chainFrame_) {
        chainFrame_ = frame;
        chainCount_ = 0;
    }
    if (++chainCount_ <= kMaxTransitionsPerFrame) return true;
    // Testing for equality logs the cut once, even if further attempts in the same frame raise the
    // count.
    if (chainCount_ == kMaxTransitionsPerFrame + 1)
        Log::Error(
            fmt::format("machine \"{}\": more than {} transitions in one frame, chain cut in state \"{}\" "
                        "before \"{}\"",
                        name_, kMaxTransitionsPerFrame, ActiveStateName(),
                        definition_->states[static_cast<std::size_t>(next)].name));
    pending_.clear();
    pendingHead_ = 0;
    return false;
}

void Fsm::Drive(int next) {
    // A loop instead of recursion, so a long chain of states does not deepen the stack.
    while (next >= 0 && !stopped_) {
        // Checked before the exit, so a refused transition leaves the machine in its current state
        // with its actions still entered.
        if (!CountTransition(next)) return;
        // Events sent from OnExit stay queued and are matched against the state entered next.
        if (current_ >= 0) ExitCurrent();
        if (stopped_) return;
        current_ = next;
        ++visit_;
        next = EnterCurrent();
    }
}

// Returns the state to go to next, or -1 to stay.
int Fsm::EnterCurrent() {
    auto& state = states_[static_cast<std::size_t>(current_)];
    finishedSent_ = false;
    for (auto& action : state.actions)
        action->finished_ = false;
    entered_ = 0;
    for (auto& action : state.actions) {
        // Raised before the hook, so an action whose own OnEnter causes the transition still gets
        // OnExit.
        ++entered_;
        Call(*action, "OnEnter", [&] { action->OnEnter(); });
        if (stopped_) return -1;
        int next = TakeTransition();
        if (next >= 0) return next;
    }
    return CheckFinished();
}

void Fsm::ExitCurrent() {
    // Only the actions that were entered: a state left half-way never saw the rest.
    auto& state = states_[static_cast<std::size_t>(current_)];
    for (std::size_t i = 0; i < entered_ && i < state.actions.size(); ++i)
        Call(*state.actions[i], "OnExit", [&] { state.actions[i]->OnExit(); });
    entered_ = 0;
}

// Queues kFinished once per visit, when every action has finished; a state without actions
// qualifies at once. It goes to the back of the queue, so events already waiting are tried first.
int Fsm::CheckFinished() {
    if (finishedSent_) return TakeTransition();
    for (const auto& action : states_[static_cast<std::size_t>(current_)].actions)
        if (!action->finished_) return TakeTransition();
    finishedSent_ = true;
    pending_.push_back(FsmEvents::kFinished);
    return TakeTransition();
}

// The state's own transitions win over global ones, and within each list the first match wins.
int Fsm::FindTransition(FsmEvents::Id event) const {
    if (current_ < 0) return -1;
    for (const auto& t : definition_->states[static_cast<std::size_t>(current_)].transitions)
        if (t.eventId == event) return t.toState;
    for (const auto& t : definition_->globalTransitions)
        if (t.eventId == event) return t.toState;
    return -1;
}

// Events without a transition are dropped; those behind a match wait for the next state. With A
// and B queued and only B matching, A is dropped and B taken. With B and C queued, B is taken and
// C is tried against the state B leads to.
int Fsm::TakeTransition() {
    while (pendingHead_ < pending_.size()) {
        int next = FindTransition(pending_[pendingHead_++]);
        if (next >= 0) {
            if (pendingHead_ == pending_.size()) {
                pending_.clear();
                pendingHead_ = 0;
            }
            return next;
        }
    }
    pending_.clear();
    pendingHead_ = 0;
    return -1;
}

void Fsm::SendEvent(std::string_view eventName) {
    SendEvent(FsmEvents::Find(eventName));
}

void Fsm::SendEvent(FsmEvents::Id event) {
    if (event == FsmEvents::kNone || !Runnable() || ChainCut()) return;
    pending_.push_back(event);
    if (depth_ > 0) return; // the machine's running loop takes it when the current hook returns
    auto keep = shared_from_this();
    ++depth_;
    Drive(TakeTransition());
    Leave();
}

// One pass of `step` over the current state's unfinished actions (with `lateOnly`, those that asked
// for late updates), following the first transition taken.
void Fsm::StepActions(const char* hook, void (FsmAction::*step)(), bool lateOnly) {
    // Drive raises visit_ on each entry, so an equal value after the loop means the state was not
    // left, and the finished check still applies to it.
    auto visit = visit_;
    for (auto& action : states_[static_cast<std::size_t>(current_)].actions) {
        if (action->finished_ || (lateOnly && !action->WantsLateUpdate())) continue;
        Call(*action, hook, [&] { (action.get()->*step)(); });
        if (stopped_) break;
        int next = TakeTransition();
        if (next >= 0) {
            Drive(next);
            break;
        }
    }
    if (!stopped_ && visit == visit_) Drive(CheckFinished());
}

void Fsm::Update() {
    if (!enabled_) return;
    // The first Update both enters the start state and updates it: actions left unfinished by
    // OnEnter get OnUpdate in the same call.
    if (!started_) Start();
    if (!Runnable()) return;
    auto keep = shared_from_this();
    ++depth_;
    StepActions("OnUpdate", &FsmAction::OnUpdate, false);
    // Walked by index because a hook may add a sub-machine and reallocate subs_.
    for (std::size_t i = 0; i < subs_.size() && !stopped_; ++i)
        if (subs_[i]->HasStarted()) subs_[i]->Update();
    Leave();
}

void Fsm::LateUpdate() {
    if (!Runnable()) return;
    auto keep = shared_from_this();
    ++depth_;
    // Without a late action the whole pass is skipped, including its finished check, which then
    // waits for the next Update.
    if (states_[static_cast<std::size_t>(current_)].anyLateUpdate)
        StepActions("OnLateUpdate", &FsmAction::OnLateUpdate, true);
    for (std::size_t i = 0; i < subs_.size() && !stopped_; ++i)
        if (subs_[i]->HasStarted()) subs_[i]->LateUpdate();
    Leave();
}

void Fsm::Broadcast(std::string_view eventName) {
    Broadcast(FsmEvents::Find(eventName));
}

void Fsm::Broadcast(FsmEvents::Id event) {
    if (event == FsmEvents::kNone) return;
    auto& list = BroadcastList();
    // Keeps Compact from shrinking the list, so the count taken below stays in range even if
    // handlers stop machines.
    ++list.walking;
    // Machines started by a handler hear the next broadcast, not this one.
    auto count = list.machines.size();
    for (std::size_t i = 0; i < count; ++i)
        if (auto machine = list.machines[i].lock()) machine->SendEvent(event);
    --list.walking;
    list.Compact();
}

void Fsm::ResetBroadcasts() {
    auto& list = BroadcastList();
    // Entries are emptied in place, so this also works from inside a broadcast.
    for (auto& m : list.machines)
        m.reset();
    list.dirty = true;
    list.Compact();
}

void Fsm::SetOwner(const Ref<GameObject>& owner) {
    owner_ = owner;
    for (auto& sub : subs_)
        sub->SetOwner(owner);
}

std::shared_ptr<Fsm> Fsm::FindMachine(std::string_view name) {
    if (owner_) return FindMachine(owner_, name);
    return name == name_ ? shared_from_this() : nullptr;
}

std::shared_ptr<Fsm> Fsm::FindMachine(const Ref<GameObject>& object, std::string_view name) {
    auto machine = StateMachine::Find(object, name);
    return machine ? machine->MachinePtr() : nullptr;
}

std::shared_ptr<Fsm> Fsm::CreateSubFsm(FsmDefinitionPtr definition) {
    auto sub = Create(std::move(definition));
    sub->SetOwner(owner_);
    subs_.push_back(sub);
    return sub;
}

void Fsm::RemoveSubFsm(const std::shared_ptr<Fsm>& sub) {
    const auto it = std::find(subs_.begin(), subs_.end(), sub);
    if (it == subs_.end()) return;
    // The copy keeps the machine alive even if sub refers to the element being erased. Erasing
    // before Stop means an OnExit hook that removes it again finds nothing.
    const auto keep = *it;
    subs_.erase(it);
    keep->Stop();
}

} // namespace rr::platform::fsm
