/*
 * Writes each line to standard error, unless that is turned off, and then to the attached sinks in
 * the order they were attached. One process-wide state holds the sink list and the settings; its
 * mutex is held only while Write reads them, so the output itself runs unlocked. Attaching and
 * detaching swap in a new list. LogCapture is a sink that collects lines for as long as it lives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {
namespace {

using SinkList = std::vector<std::pair<Log::SinkId, Log::Sink>>;

struct LogState {
    std::mutex mutex;
    // Replaced, never changed in place, so a line being written keeps the list it started with
    // without copying it.
    std::shared_ptr<const SinkList> sinks = std::make_shared<SinkList>();
    Log::SinkId nextId = 1;
    bool stderrEnabled = true;
};

LogState& State() {
    // Made on first use, so code that logs during static initialisation finds it ready; the
    // language makes that first construction thread-safe.
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    std::shared_ptr<const SinkList> targets;
    bool toStderr = false;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        toStderr = state.stderrEnabled;
        // Sharing the pointer keeps this list alive if a detach replaces it meanwhile; a sink
        // detached by then may still get this line.
        targets = state.sinks;
    }
    if (toStderr) {
        // Put together first, so that level, text and newline go out in a single write.
        std::string out = "[" + std::string(LogLevelName(level)) + "] " + line.text + "\n";
        std::fwrite(out.data(), 1, out.size(), stderr);
    }
    // Sinks run outside the lock so that one may log or detach itself.
    for (const auto& [id, sink] : *targets) sink(line);
}

Log::SinkId Log::AttachSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    SinkId id = state.nextId++;
    auto sinks = std::make_shared<SinkList>(*state.sinks);
    sinks->emplace_back(id, std::move(sink));
    state.sinks = std::move(sinks);
    return id;
}

void Log::DetachSink(SinkId id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto sinks = std::make_shared<SinkList>(*state.sinks);
    std::erase_if(*sinks, [id](const auto& entry) { return entry.first == id; });
    state.sinks = std::move(sinks);
}

void Log::SetStderrEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

// lines is declared before id, so it already exists when the sink is attached and can take a line
// at once.
LogCapture::LogCapture() : id(Log::AttachSink([this](const LogLine& line) { lines.push_back(line); })) {}

LogCapture::~LogCapture() { Log::DetachSink(id); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& line : lines)
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.level == level && line.text == text; });
}

}  // namespace engine
