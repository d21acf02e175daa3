/*
 * Gives the tests machine definitions, read from the data folder or written inline, and a clock
 * they move by hand. Definitions go through FsmDefinition::Parse, and a null result is marked as a
 * test failure but still returned.
 */
#pragma once

#include "platform/core/Time.h"
#include "platform/fsm/FsmDefinition.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace rr::platform::fsm::fsmtest {

inline std::string ReadData(const std::string& file) {
    // Built from the path the compiler saw for this header, so the data folder must sit beside it
    // at that place.
    auto path = std::filesystem::path(__FILE__).parent_path() / "data" / file;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline FsmDefinitionPtr LoadDefinition(const std::string& file) {
    auto def = FsmDefinition::Parse(ReadData(file), file);
    EXPECT_TRUE(def) << file;
    return def;
}

inline FsmDefinitionPtr Definition(const char* json) {
    auto def = FsmDefinition::Parse(json, "inline machine");
    EXPECT_TRUE(def);
    return def;
}

// Advances the engine clock by hand, as Engine::Frame would, for machines driven without an engine.
inline void AdvanceClock(float dt) {
    auto& clock = Time::State();
    clock.deltaTime = dt;
    clock.unscaledDeltaTime = dt;
    clock.time += dt;
    clock.unscaledTime += dt;
    ++clock.frameCount;
}

} // namespace rr::platform::fsm::fsmtest
