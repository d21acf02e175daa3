// The state-machine loader: any text gives a machine or nothing (logged), never an exception or a
// crash; a machine it gives writes out as JSON that loads back to the same machine.

#include "tests/fuzz/FuzzTarget.h"

#include "platform/fsm/FsmDefinition.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto machine = rr::platform::fsm::FsmDefinition::Parse(text, "fuzz machine");
        if (!machine) return 0;
        const auto json = machine->ToJson();
        const auto again = rr::platform::fsm::FsmDefinition::FromJson(json, "fuzz machine again");
        if (!again) FuzzFailure("a written machine does not load back");
        if (again->ToJson() != json) FuzzFailure("a machine changes on a second round");
    } catch (const std::exception& e) {
        FuzzFailure(e.what());
    }
    return 0;
}
