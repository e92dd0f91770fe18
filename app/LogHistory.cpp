/*
 * Appends each line's text to one buffer and remembers its place: "ab" then "cde" are kept as (0,
 * 2) and (2, 3).
 */
#include "app/LogHistory.h"

namespace app {

LogHistory::LogHistory()
    : sink(engine::Log::AttachSink([this](const engine::LogLine& line) {
          // The buffer's length is this line's start only until the text is appended.
          lines.push_back({line.level, texts.size(), line.text.size()});
          texts += line.text;
      })) {}

LogHistory::~LogHistory() { engine::Log::DetachSink(sink); }

engine::Json LogHistory::ToJson() const {
    engine::Json out = engine::Json::array();
    for (const Line& line : lines)
        out.push_back({{"level", std::string(engine::LogLevelName(line.level))},
                       {"text", texts.substr(line.begin, line.size)}});
    return out;
}

}  // namespace app
