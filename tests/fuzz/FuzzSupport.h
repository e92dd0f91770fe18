#pragma once

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/template/Record.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What every fuzz target shares: a quiet module over the shipped assets, a folder laid over them
// that an input is written into, and the check that stops the run on a broken property.
namespace fuzz {

// Turns the log's standard-error copy off and lays a fresh temporary folder over the asset root
// (PIM_ASSET_ROOT, else the tree's assets); the first call only does the work.
void Prepare();

// Returns every process-wide service to its fresh state, as at the start of a test, keeping the
// asset root and the folder over it.
void ResetModule();

// Writes bytes as the file of a resource ("Config/SlotConfig.json") in the folder over the
// asset root, replacing what an earlier input wrote there.
void PutAsset(std::string_view file, std::string_view bytes);

// Prints the broken property and stops the process, so that the fuzzer keeps the input.
[[noreturn]] void Broken(std::string_view property);
inline void Require(bool holds, std::string_view property) {
    if (!holds) Broken(property);
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Whether a line of this level was logged starting with prefix.
bool Logged(const engine::LogCapture& log, engine::LogLevel level, std::string_view prefix = {});

// A record or table written as JSON, read into a fresh value and written again, gives the same
// document; strictly, its own document also reads without an error.
template <engine::DeclaredRecord T>
void RequireRoundTrip(const T& value, std::string_view what, bool strict = true) {
    const engine::Json written = engine::WriteRecord(value);
    T again{};
    for (const engine::FieldIssue& issue : engine::ReadRecord(written, again))
        Require(!strict || issue.kind != engine::FieldIssue::Kind::Error,
                std::string(what) + ": its own document reads with the error " + issue.Text());
    Require(engine::WriteRecord(again) == written,
            std::string(what) + ": read back, it writes another document");
}

}  // namespace fuzz
