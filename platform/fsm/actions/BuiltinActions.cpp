/*
 * Pairs the text name of each built-in action with the class that carries it out.
 */
#include "platform/fsm/actions/BuiltinActions.h"

#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/actions/CallOperationAction.h"
#include "platform/fsm/actions/EventActions.h"
#include "platform/fsm/actions/MathActions.h"
#include "platform/fsm/actions/ObjectActions.h"
#include "platform/fsm/actions/VariableActions.h"

namespace rr::platform::fsm {

// These strings are what authored actions carry in their "type" member, as in {"type":
// "CallOperation"}. Renaming a class only touches this list, but changing a string leaves machines
// authored with the old name without a match here. A new built-in action needs its header included
// above and its own line here, with a name that no other line uses.
void RegisterBuiltinActions() {
    FsmActionRegistry::Register<SetVariableAction>("SetVariable");
    FsmActionRegistry::Register<IntCompareAction>("IntCompare");
    FsmActionRegistry::Register<FloatCompareAction>("FloatCompare");
    FsmActionRegistry::Register<BoolTestAction>("BoolTest");
    FsmActionRegistry::Register<StringCompareAction>("StringCompare");
    FsmActionRegistry::Register<IntAddAction>("IntAdd");
    FsmActionRegistry::Register<FloatAddAction>("FloatAdd");
    FsmActionRegistry::Register<IntOperationAction>("IntOperation");
    FsmActionRegistry::Register<FloatOperationAction>("FloatOperation");
    FsmActionRegistry::Register<WaitAction>("Wait");
    FsmActionRegistry::Register<SendEventAction>("SendEvent");
    FsmActionRegistry::Register<LogAction>("Log");
    FsmActionRegistry::Register<ActivateGameObjectAction>("ActivateGameObject");
    FsmActionRegistry::Register<LoadSceneAction>("LoadScene");
    FsmActionRegistry::Register<UnloadSceneAction>("UnloadScene");
    FsmActionRegistry::Register<CallOperationAction>("CallOperation");
}

} // namespace rr::platform::fsm
