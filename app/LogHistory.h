#pragma once

#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <vector>

namespace app {

// Every log line since it was created, for the script dump.
class LogHistory {
public:
    LogHistory();
    ~LogHistory();
    LogHistory(const LogHistory&) = delete;
    LogHistory& operator=(const LogHistory&) = delete;

    // [{"level": "info" | "warning" | "error", "text": ...}, ...]
    engine::Json ToJson() const;

private:
    std::vector<engine::LogLine> lines;
    engine::Log::SinkId sink;
};

}  // namespace app
