/*
 * Fills the action registry with the game's state-machine actions, each under the name of its
 * class. The enumerations are registered first, then the actions in groups, and the quest actions
 * last through their own function. All of it happens inside the initialiser of a function-local
 * static, so the calls after a completed first one change nothing.
 */
#include "game/actions/GameActions.h"

#include "game/actions/ArrayForeachByTemplate.h"
#include "game/actions/GameFsmEnums.h"
#include "game/actions/GameServiceActions.h"
#include "game/actions/GameStateEvent.h"
#include "game/actions/HapticsActions.h"
#include "game/actions/LookAt2.h"
#include "game/actions/PlaceholderTypes.h"
#include "game/actions/PoolActions.h"
#include "game/actions/ResourceActions.h"
#include "game/actions/SceneActions.h"
#include "game/actions/TextActions.h"
#include "game/actions/ValueActions.h"
#include "game/quests/QuestFsmActions.h"
#include "platform/fsm/FsmActionRegistry.h"

namespace rr::game {

void RegisterGameActions() {
    // The language runs this initialiser once, even when several threads arrive together. An
    // exception thrown inside would leave the static unset, and the next call would start again
    // from the top.
    static const bool registered = [] {
        using platform::fsm::FsmActionRegistry;
        // The returned types are dropped because these calls are made for their side effect.
        // Without them an enumeration would be registered only when something first asked for it,
        // such as the constructor of SetGameState.
        ResourceTypeFsmEnum();
        GameStateFsmEnum();
        HapticTypeFsmEnum();
        GarbageCollectorModeFsmEnum();

        // The string is what authored machines write as "type", so it has to keep its spelling
        // even if the class is renamed. A new action needs its own line in this function.
        FsmActionRegistry::Register<Analytics>("Analytics");
        FsmActionRegistry::Register<AddPredictedGold>("AddPredictedGold");
        FsmActionRegistry::Register<AddResources>("AddResources");
        FsmActionRegistry::Register<StoreResources>("StoreResources");
        FsmActionRegistry::Register<GetGameResource>("GetGameResource");
        FsmActionRegistry::Register<CheckLevelBoss>("CheckLevelBoss");
        FsmActionRegistry::Register<SetGameState>("SetGameState");
        FsmActionRegistry::Register<GameStateEvent>("GameStateEvent");
        FsmActionRegistry::Register<ResourceValueAction>("ResourceValueAction");
        FsmActionRegistry::Register<MakeExplosionDamage>("MakeExplosionDamage");

        FsmActionRegistry::Register<SpawnSceneObjectFromPool>("SpawnSceneObjectFromPool");
        FsmActionRegistry::Register<DespawnSceneObjectToPool>("DespawnSceneObjectToPool");
        FsmActionRegistry::Register<IsValidSceneObjectAction>("IsValidSceneObjectAction");
        FsmActionRegistry::Register<SetSceneActive>("SetSceneActive");
        FsmActionRegistry::Register<SetGarbageCollectorModeAction>("SetGarbageCollectorModeAction");
        FsmActionRegistry::Register<GetRigidBodyFromParent>("GetRigidBodyFromParent");

        FsmActionRegistry::Register<HapticsInitialize>("HapticsInitialize");
        FsmActionRegistry::Register<HapticsDefaultVibrate>("HapticsDefaultVibrate");
        FsmActionRegistry::Register<HapticsVibrate>("HapticsVibrate");

        FsmActionRegistry::Register<GetQuotient>("GetQuotient");
        FsmActionRegistry::Register<GetRemainder>("GetRemainder");
        FsmActionRegistry::Register<IntToStringCached>("IntToStringCached");
        FsmActionRegistry::Register<ApplyEmojiToString>("ApplyEmojiToString");
        FsmActionRegistry::Register<Vector3ClampXYZ>("Vector3ClampXYZ");
        FsmActionRegistry::Register<FsmIntOperator>("FsmIntOperator");
        FsmActionRegistry::Register<LookAt2>("LookAt2");
        FsmActionRegistry::Register<ArrayForeachByTemplate>("ArrayForeachByTemplate");

        RegisterQuestFsmActions();
        return true;
    }();
    (void)registered;
}

} // namespace rr::game
