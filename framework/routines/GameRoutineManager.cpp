/*
 * Keeps one scheduler per phase in a static array indexed by the phase's enum value, and steps
 * them from the engine's frame hooks. Starting and stopping both go through GetRoutine, which
 * registers the hooks before it makes a scheduler, so a scheduler that exists already has its pass
 * hooked up.
 */
#include "framework/routines/GameRoutineManager.h"

#include "platform/core/Engine.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace rr::framework {
namespace {

// Must equal the number of RoutineType values, which have to run from 0 without gaps, because the
// hook loop casts each index back to the enum.
constexpr std::size_t kPhaseCount = 4;

std::array<std::unique_ptr<GameRoutine>, kPhaseCount>& Phases() {
    static std::array<std::unique_ptr<GameRoutine>, kPhaseCount> phases;
    return phases;
}

platform::FramePhase EnginePhase(RoutineType type) {
    switch (type) {
    case RoutineType::EndOfFrame:
        return platform::FramePhase::EndOfFrame;
    case RoutineType::FixedUpdate:
        return platform::FramePhase::FixedUpdate;
    case RoutineType::LateUpdate:
        return platform::FramePhase::LateUpdate;
    case RoutineType::Update:
        break;
    }
    return platform::FramePhase::Update;
}

// Hooks are registered once per process and survive resets; a pass finds its phase, if made yet.
void HookIntoEngine() {
    static const bool hooked = [] {
        for (std::size_t i = 0; i < kPhaseCount; ++i) {
            const auto type = static_cast<RoutineType>(i);
            platform::Engine::AddFrameHook(EnginePhase(type), GameRoutineManager::kHookOrder, [i] {
                if (auto& phase = Phases()[i]) phase->Update();
            });
        }
        platform::Engine::AddResetHook([] {
            for (auto& phase : Phases()) {
                // The scheduler is emptied but kept, so references handed out by GetRoutine stay
                // valid across a reset.
                if (phase) phase->Clear();
            }
        });
        // The value only initialises the static, which is what makes the lambda run a single time.
        return true;
    }();
    (void)hooked;
}

} // namespace

GameRoutine& GameRoutineManager::GetRoutine(RoutineType routineType) {
    HookIntoEngine();
    // The remainder keeps the index inside the array: a value of 5 would share slot 1.
    auto& phase = Phases()[static_cast<std::size_t>(routineType) % kPhaseCount];
    if (!phase) phase = std::make_unique<GameRoutine>(routineType);
    return *phase;
}

RoutineHandler GameRoutineManager::RunGameRoutine(Routine routine, RoutineType routineType,
                                                  bool moveNextImmediately) {
    const std::int32_t id = GetRoutine(routineType).AddRoutine(std::move(routine), moveNextImmediately);
    return {id, routineType};
}

// Stopping in a phase not used before creates its empty scheduler and answers false.
bool GameRoutineManager::TryToStopRoutine(RoutineHandler handler) {
    return GetRoutine(handler.Type).CancelRoutine(handler.Id);
}

} // namespace rr::framework
