#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Returns "info", "warning" or "error".
std::string_view LogLevelName(LogLevel level);

// One line of the engine log, as written: UTF-8 text, colour tags kept.
struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;

    bool operator==(const LogLine&) const = default;
};

// The engine log. Lines go to standard error and to every attached sink, in order.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;
    using SinkId = int;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Attaches a sink that sees every later line; returns an id for DetachSink.
    static SinkId AttachSink(Sink sink);
    static void DetachSink(SinkId id);

    // Turns the standard-error copy off or on (tests keep stderr quiet while they capture).
    static void SetStderrEnabled(bool enabled);
};

// Captures every line written while it lives; tests assert on exact lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    // The texts of the lines of one level, in order.
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    Log::SinkId id;
};

}  // namespace engine
