/*
 * Creates the run's copies of the data sources, then lets them fill each context on its way from
 * the source port to the target port. Initialize must come before Execute, which reads the ports
 * and parent stored there.
 */
#include "game/flow/ContextSourceCommand.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/pools/ObjectPoolExtension.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"

namespace rr::game {

void ContextSourceCommand::Initialize(platform::Ref<platform::Transform> parent,
                                      std::shared_ptr<framework::IPortValue> source,
                                      std::shared_ptr<framework::IPortValue> target) {
    parentObject = parent;
    sourcePort = std::move(source);
    targetPort = std::move(target);
}

void ContextSourceCommand::Execute(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    if (SourceComponent) {
        sourceComponent = framework::ObjectPoolExtension::Spawn(SourceComponent, parentObject.get());
        if (auto* copy = sourceComponent.get()) copy->gameObject().SetActive(true);
        // The clean-up uses this command's fields, so the command must outlive the run.
        lifeTime->AddCleanUpAction([this] {
            if (sourceComponent) framework::ObjectPoolExtension::Despawn(sourceComponent);
            sourceComponent.Reset();
        });
    }
    if (SourceObject) {
        sourceObject = platform::Instantiate(SourceObject);
        lifeTime->AddCleanUpAction([this] { sourceObject.reset(); });
    }
    if (!sourcePort) return;
    // Subscribing comes last because a value already on the port may arrive at once, and OnContext
    // needs the copies by then.
    framework::RxLifetimeExtension::AddTo(
        sourcePort->Receive<std::shared_ptr<framework::IContext>>().Subscribe(
            [this](const std::shared_ptr<framework::IContext>& context) { OnContext(context); }),
        lifeTime);
}

void ContextSourceCommand::OnContext(const std::shared_ptr<framework::IContext>& context) {
    if (context && targetPort) {
        auto* component = sourceComponent.get();
        // Registration comes before the publish below, so whoever reacts to the context on the
        // target port finds the data in both places.
        if (component) component->Register(*targetPort);
        if (sourceObject) sourceObject->Register(*targetPort);
        if (component) component->Register(*context);
        if (sourceObject) sourceObject->Register(*context);
    }
    // A null context skips registration but is still passed on, so the target port does not keep
    // showing the previous one.
    if (targetPort) targetPort->Publish<std::shared_ptr<framework::IContext>>(context);
}

} // namespace rr::game
