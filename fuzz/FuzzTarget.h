// What every fuzz target defines: the entry points libFuzzer calls, which the replay driver calls too when the
// targets are built without libFuzzer.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Starts the toolkit's base once, with no window system: the readers and the Cairo painter need no display,
// and a target that reached for one would fail here rather than find a server.
void StartToolkitWithoutDisplay();

// Stops the run as a crash when a promise about the input does not hold, so that the fuzzer keeps the input.
void Require(bool promise, const char* what);
