/*
 * Turns lines of text into commands on a running session. ScriptRunner::Run reads a line,
 * ParseScriptLine splits it, Execute builds the JSON reply around Dispatch, and Dispatch checks
 * the arguments and calls the session. Errors travel as strings: an empty one means success, and
 * other text becomes the reply's error. The quit flag set by Dispatch ends the loop in Run and is
 * not cleared again, so a runner that has quit reads no further stream.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {
namespace {

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Accepts text only if the whole of it is one number: "12" passes, while "12x", "+5" and "" fail.
// For floating types from_chars also takes "inf" and "nan", which the finite check turns away.
template <class T>
bool Number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(out)) return false;
    return ec == std::errc() && ptr == end;
}

std::string NeedArgs(const ScriptLine& line, size_t count, const char* usage) {
    return line.args.size() == count ? "" : std::string("usage: ") + usage;
}

}  // namespace

std::string ScriptSession::Extra(const ScriptLine&, engine::Json&) { return "unknown"; }

std::optional<ScriptLine> ParseScriptLine(const std::string& text, int number) {
    std::string body = text;
    // Cuts at the first '#' wherever it stands, so an object path holding one cannot be written in
    // a script; line.text still keeps the comment for error messages.
    if (const size_t hash = body.find('#'); hash != std::string::npos) body.resize(hash);
    body = Trim(body);
    if (body.empty()) return std::nullopt;
    ScriptLine line;
    line.number = number;
    line.text = Trim(text);
    std::istringstream words(body);
    words >> line.command;
    for (std::string word; words >> word;) line.args.push_back(word);
    // The spacing between words is lost in args, so rest is cut from the body instead: two spaces
    // inside an object path stay two spaces.
    const size_t space = body.find_first_of(" \t");
    line.rest = space == std::string::npos ? "" : Trim(body.substr(space));
    return line;
}

std::string ScriptRunner::Dispatch(const ScriptLine& line, engine::Json& reply) {
    const std::string& c = line.command;
    const auto& a = line.args;
    if (c == "wait") {
        double s = 0;
        if (a.size() != 1 || !Number(a[0], s) || s < 0) return "usage: wait SECONDS";
        return session.Wait(s);
    }
    if (c == "frames") {
        int n = 0;
        if (a.size() != 1 || !Number(a[0], n) || n < 0) return "usage: frames N";
        return session.Frames(n);
    }
    if (c == "tap") {
        if (line.rest.empty()) return "usage: tap PATH";
        return session.Tap(line.rest);
    }
    if (c == "tap-at") {
        float x = 0;
        float y = 0;
        if (a.size() != 2 || !Number(a[0], x) || !Number(a[1], y)) return "usage: tap-at X Y";
        return session.TapAt(x, y);
    }
    if (c == "drag") {
        float p[4] = {};
        double s = 0;
        if (a.size() != 5) return "usage: drag X1 Y1 X2 Y2 SECONDS";
        for (int i = 0; i < 4; ++i)
            if (!Number(a[static_cast<size_t>(i)], p[i])) return "usage: drag X1 Y1 X2 Y2 SECONDS";
        if (!Number(a[4], s) || s < 0) return "usage: drag X1 Y1 X2 Y2 SECONDS";
        return session.Drag(p[0], p[1], p[2], p[3], s);
    }
    if (c == "pause" || c == "resume") {
        if (auto e = NeedArgs(line, 0, c.c_str()); !e.empty()) return e;
        return session.SetPaused(c == "pause");
    }
    if (c == "shot") {
        if (auto e = NeedArgs(line, 1, "shot FILE.png"); !e.empty()) return e;
        return session.Shot(a[0]);
    }
    if (c == "dump") {
        if (auto e = NeedArgs(line, 1, "dump FILE.json | dump -"); !e.empty()) return e;
        engine::Json dump = session.Dump();
        if (a[0] == "-") {
            // The dump travels in the reply, and Run decides how to print it.
            reply["dump"] = std::move(dump);
            return "";
        }
        std::ofstream file(a[0]);
        if (!file) return "cannot write " + a[0];
        file << engine::DumpJson(dump, 2) << "\n";
        return file ? "" : "cannot write " + a[0];
    }
    if (c == "seed") {
        uint64_t n = 0;
        if (a.size() != 1 || !Number(a[0], n)) return "usage: seed N";
        return session.Seed(n);
    }
    if (c == "clock") {
        int64_t ms = 0;
        if (a.size() != 1 || !Number(a[0], ms)) return "usage: clock MILLISECONDS";
        return session.Clock(ms);
    }
    if (c == "quit") {
        quit = true;
        return "";
    }
    // A command not matched above goes to the session, whose "unknown" is a sentinel replaced here
    // by a readable message; any other result passes through unchanged.
    std::string extra = session.Extra(line, reply);
    return extra == "unknown" ? "unknown command \"" + c + "\"" : extra;
}

bool ScriptRunner::Execute(const ScriptLine& line, engine::Json& reply) {
    reply = engine::Json::object();
    reply["ok"] = true;
    reply["line"] = line.number;
    reply["command"] = line.command;
    // Dispatch gets the reply with ok already set and may add keys of its own, such as dump; a
    // failure then overwrites ok.
    const std::string error = Dispatch(line, reply);
    if (!error.empty()) {
        reply["ok"] = false;
        reply["error"] = error;
        return false;
    }
    return true;
}

int ScriptRunner::Run(std::istream& in, std::ostream& out, std::ostream& err, bool answerEach) {
    std::string text;
    int number = 0;
    // Both stop conditions are tested before getline, so no further line is consumed after quit or
    // once the session has ended.
    while (!quit && !session.Ended() && std::getline(in, text)) {
        ++number;
        auto line = ParseScriptLine(text, number);
        engine::Json reply;
        if (!line) {
            // A blank or comment line is answered too, so a driver can pair every line with its answer.
            if (answerEach)
                out << engine::DumpJson({{"ok", true}, {"line", number}, {"command", ""}}) << std::endl;
            continue;
        }
        const bool ok = Execute(*line, reply);
        // Each answer is flushed by std::endl, so a driver waiting on a pipe gets it before the
        // next line is read.
        if (answerEach) {
            // The driver reads the error from the answer and may go on.
            out << engine::DumpJson(reply) << std::endl;
            continue;
        }
        if (reply.contains("dump")) out << engine::DumpJson(reply["dump"], 2) << std::endl;
        if (!ok) {
            err << "script line " << number << " (" << line->text
                << "): " << reply["error"].get<std::string>() << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace app
