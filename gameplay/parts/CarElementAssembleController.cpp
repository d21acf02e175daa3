/*
 * Plays the assembly of a set of parts: each is put in its rest pose, displaced, and then moved by
 * its own routine. Assemble runs these passes in a fixed order, since each builds on the pose the
 * last one left. The routines are kept together so that a restart or destruction can end them all.
 */
#include "gameplay/parts/CarElementAssembleController.h"

#include "framework/routines/GameRoutineExtension.h"
#include "gameplay/parts/PartMover.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace rr::gameplay {

void CarElementAssembleController::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("readyParts", readyParts);
    f("offset", offset);
    f("offsetRotation", offsetRotation);
    f("offsetScale", offsetScale);
    f("parDelayOffset", parDelayOffset);
    f("switchPointDelay", switchPointDelay);
    f("offsetNormalize", offsetNormalize);
    f("assembleSpeedPosition", assembleSpeedPosition);
    f("assembleSpeedPositionFast", assembleSpeedPositionFast);
    f("assembleSpeedRotation", assembleSpeedRotation);
    f("assembleSpeedScale", assembleSpeedScale);
    f("type", type);
}

void CarElementAssembleController::LogEmptyItem() const {
    platform::Log::Error("CarElementAssembleController " + gameObject().name() + " item is NULL");
}

void CarElementAssembleController::Assemble() {
    if (!gameObject().activeInHierarchy()) return;
    // Routines of an earlier run end first; otherwise they could keep moving parts while these are
    // being reset.
    disposable.Clear();
    ResetParts();
    Prepare();
    StartAssemble();
}

// Prepare adds its offsets to the current pose, so without this return to rest they would pile up
// with each run.
void CarElementAssembleController::ResetParts() {
    for (const auto& part : readyParts) {
        auto* piece = part.get();
        if (!piece) {
            LogEmptyItem();
            continue;
        }
        piece->controller = platform::Ref<CarElementAssembleController>(this);
        auto& t = piece->transform();
        t.SetLocalPosition(piece->startPosition);
        t.SetLocalScale(piece->startScale);
        t.SetLocalRotation(piece->startRotation);
    }
}

void CarElementAssembleController::Prepare() {
    for (std::size_t i = 0; i < readyParts.size(); ++i) {
        auto* piece = readyParts[i].get();
        if (!piece) {
            LogEmptyItem();
            continue;
        }
        // An empty slot still counts: with an offset of 0.1, the third part waits 0.2 even if the
        // second is missing.
        piece->delay = parDelayOffset * static_cast<float>(i);
        auto& t = piece->transform();
        t.SetPosition(t.position() + t.up() * offsetNormalize);
        // The target is taken between the two shifts. With an unscaled, unrotated parent and part,
        // height 1, offsetNormalize 0.5 and offset 2 give a target of 1.5 and a starting height of
        // 3.5.
        piece->targetPosition = t.localPosition();
        t.SetPosition(t.position() + t.up() * offset);
        t.SetLocalScale(t.localScale() + offsetScale);
        // Turning comes last, so both shifts above follow the part's up axis at rest.
        t.SetLocalRotation(t.localRotation() * platform::Quaternion::Euler(offsetRotation));
    }
}

void CarElementAssembleController::StartAssemble() {
    for (const auto& part : readyParts) {
        auto* piece = part.get();
        // Skipped without a log entry, as both earlier passes have reported it.
        if (!piece) continue;
        disposable.Add(framework::GameRoutineExtension::ExecuteRoutine(piece->StartMove(),
                                                                      framework::RoutineType::Update));
    }
}

void CarElementAssembleController::OnDestroy() {
    disposable.Dispose();
}

} // namespace rr::gameplay
