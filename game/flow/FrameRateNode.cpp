/*
 * Binds the node's input port at initialization and, for the length of a run, turns each publish
 * on it into a frame rate change.
 */
#include "game/flow/FrameRateNode.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/nodes/GameNodeExtension.h"
#include "platform/core/Application.h"

namespace rr::game {

void FrameRateNode::OnNodeInitialize() {
    GameNode::OnNodeInitialize();
    inputPort =
        framework::GameNodeExtension::UpdatePortValue(*this, portName, framework::PortIO::Input).first;
}

void FrameRateNode::OnExecute() {
    if (!inputPort) return;
    // The published value is ignored; AppFrameRate is read at each publish, so an edit during a
    // run applies from the next one.
    framework::RxLifetimeExtension::AddTo(inputPort->PortValueChanged().Subscribe([this] {
        platform::Application::SetTargetFrameRate(AppFrameRate);
    }),
                                          LifeTime());
}

} // namespace rr::game
