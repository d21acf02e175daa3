/*
 * Changes and reads game resources and saves the game data through services of the game manager.
 * ResourcesFor is the lookup shared by the two actions that need the resource controller. When a
 * service is missing, ServiceFor logs it and the action, already finished, changes nothing.
 */
#include "game/actions/ResourceActions.h"

#include "game/actions/ActionSupport.h"
#include "game/actions/GameFsmEnums.h"
#include "game/persistence/IGameDataController.h"
#include "game/resources/IGameResourceController.h"

namespace rr::game {

namespace {

std::shared_ptr<IGameResourceController> ResourcesFor(std::string_view action) {
    return ServiceFor(action, "resource controller", [](IGameManager& m) { return m.ResourceController(); });
}

} // namespace

AddResources::AddResources() : resourceType(ResourceTypeFsmEnum()) {}

void AddResources::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("resourceType", resourceType);
    p.Param("resourceAmount", resourceAmount);
    p.Param("increase", increase);
}

void AddResources::OnEnter() {
    Finish();
    // The braces fill the request in order: the increase flag, the resource type, the amount.
    if (const auto resources = ResourcesFor(TypeName()))
        resources->TryApplyResource(
            {increase.Value(), resourceType.As<game::ResourceType>(), resourceAmount.Value()});
}

void StoreResources::OnEnter() {
    Finish();
    if (const auto data =
            ServiceFor(TypeName(), "data controller", [](IGameManager& m) { return m.DataController(); }))
        data->SaveCommand().Execute();
}

// Gold is the starting value. The member ResourceType hides the enumeration of that name inside
// the class, hence the game:: prefix.
GetGameResource::GetGameResource()
    : ResourceType(ResourceTypeFsmEnum(), static_cast<std::int32_t>(game::ResourceType::Gold)) {}

void GetGameResource::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("ResourceType", ResourceType);
    p.Param("Amount", Amount);
}

void GetGameResource::OnEnter() {
    Finish();
    // Tested before the lookup, so an unset Amount causes no warning about a missing controller.
    if (Amount.IsNone()) return;
    if (const auto resources = ResourcesFor(TypeName()))
        Amount.SetValue(resources->GetResource(ResourceType.As<game::ResourceType>()).Count);
}

// Only the parameters are set up and declared; no entry code reads them.
ResourceValueAction::ResourceValueAction() : Resource(ResourceTypeFsmEnum()) {}

void ResourceValueAction::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("Resource", Resource);
    p.Param("Value", Value);
}

} // namespace rr::game
