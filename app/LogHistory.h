#pragma once

#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Every log line since it was created, for the script dump. The lines are kept compact, their texts
// in one buffer, and become JSON only when the dump asks.
class LogHistory {
public:
    LogHistory();
    ~LogHistory();
    LogHistory(const LogHistory&) = delete;
    LogHistory& operator=(const LogHistory&) = delete;

    // [{"level": "info" | "warning" | "error", "text": ...}, ...]
    engine::Json ToJson() const;
    size_t Size() const { return lines.size(); }

private:
    struct Line {
        engine::LogLevel level = engine::LogLevel::Info;
        size_t begin = 0;
        size_t size = 0;
    };

    std::vector<Line> lines;
    std::string texts;
    engine::Log::SinkId sink;
};

}  // namespace app
