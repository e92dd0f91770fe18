#include "app/LogHistory.h"

namespace app {

LogHistory::LogHistory()
    : sink(engine::Log::AttachSink([this](const engine::LogLine& line) { lines.push_back(line); })) {}

LogHistory::~LogHistory() { engine::Log::DetachSink(sink); }

engine::Json LogHistory::ToJson() const {
    engine::Json out = engine::Json::array();
    for (const auto& line : lines)
        out.push_back({{"level", std::string(engine::LogLevelName(line.level))}, {"text", line.text}});
    return out;
}

}  // namespace app
