#pragma once

#include <cstddef>
#include <cstdint>

// The entry point every fuzz target defines, with libFuzzer's signature, so the same target can be
// driven by libFuzzer where the compiler builds our code, or by FuzzDriver.cpp under gcc.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Stops the run loudly when a target finds a property broken (the sanitizers report the crashes).
[[noreturn]] void FuzzFailure(const char* what);
