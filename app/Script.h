#pragma once

#include "engine/core/Json.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace app {

// One line of a script: the command word and its arguments.
struct ScriptLine {
    int number = 0;
    std::string text;
    std::string command;
    std::vector<std::string> args;
    // Everything after the command word, for arguments that may hold spaces (object paths).
    std::string rest;
};

// Splits a line; nothing for a blank or comment-only line ('#' starts a comment).
std::optional<ScriptLine> ParseScriptLine(const std::string& text, int number);

// What a script may do to the running module: the same input, host messages and clock that a
// player and the host use. Each call returns "" or the reason it could not be done.
class ScriptSession {
public:
    virtual ~ScriptSession() = default;
    virtual std::string Frames(int count) = 0;
    virtual std::string Wait(double seconds) = 0;
    virtual std::string Tap(const std::string& path) = 0;
    virtual std::string TapAt(float x, float y) = 0;
    virtual std::string Drag(float x1, float y1, float x2, float y2, double seconds) = 0;
    virtual std::string SetPaused(bool paused) = 0;
    virtual std::string Shot(const std::string& file) = 0;
    virtual engine::Json Dump() = 0;
    virtual std::string Seed(uint64_t seed) = 0;
    virtual std::string Clock(int64_t epochMs) = 0;
    // Commands added by later layers (host messages, entrance); "" when handled, "unknown" when not.
    virtual std::string Extra(const ScriptLine& line, engine::Json& reply);
    // Whether the session ended on its own (its window was closed); the script then stops.
    virtual bool Ended() const { return false; }
};

// Runs script lines against a session. A bad line of a script file stops it; a script read line by
// line from a driver answers every line, a bad one with its error, and reads on.
class ScriptRunner {
public:
    explicit ScriptRunner(ScriptSession& target) : session(target) {}

    // Executes one line; fills reply with {"ok": ..., "line": n, "command": ..., ...}; false for a bad line.
    bool Execute(const ScriptLine& line, engine::Json& reply);
    bool QuitRequested() const { return quit; }

    // Runs a whole stream. With answerEach, writes one JSON reply per line read (blank and comment
    // lines answer ok with an empty command) and returns 0; otherwise stops at a bad line with its
    // message on err and returns 1.
    int Run(std::istream& in, std::ostream& out, std::ostream& err, bool answerEach);

private:
    std::string Dispatch(const ScriptLine& line, engine::Json& reply);
    ScriptSession& session;
    bool quit = false;
};

}  // namespace app
