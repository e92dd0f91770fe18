#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/FuzzTargets.h"

#include "app/Script.h"

#include <optional>
#include <sstream>
#include <string>

namespace fuzz {

namespace {

// A session in which every command succeeds and nothing happens.
class IdleSession : public app::ScriptSession {
public:
    std::string Frames(int) override { return ""; }
    std::string Wait(double) override { return ""; }
    std::string Tap(const std::string&) override { return ""; }
    std::string TapAt(float, float) override { return ""; }
    std::string Drag(float, float, float, float, double) override { return ""; }
    std::string SetPaused(bool) override { return ""; }
    std::string Shot(const std::string&) override { return ""; }
    engine::Json Dump() override { return engine::Json::object(); }
    std::string Seed(uint64_t) override { return ""; }
    std::string Clock(int64_t) override { return ""; }
};

// The script with every "dump FILE" made "dump -": the runner writes that file itself, and a
// fuzzer must not write files where the input says.
std::string WithoutFiles(std::string_view input) {
    std::istringstream lines{std::string(input)};
    std::string text;
    std::string script;
    int number = 0;
    while (std::getline(lines, text)) {
        const std::optional<app::ScriptLine> line = app::ParseScriptLine(text, ++number);
        if (line && line->command == "dump" && !line->args.empty() && line->args[0] != "-") text = "dump -";
        script += text;
        script += '\n';
    }
    return script;
}

}  // namespace

int ScriptEntry(const uint8_t* data, size_t size) {
    Prepare();
    const std::string script = WithoutFiles(Text(data, size));

    // Every line a driver sends is answered by one JSON object naming it, in order, until quit.
    IdleSession driven;
    app::ScriptRunner driver(driven);
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    Require(driver.Run(in, out, err, true) == 0, "a driven script always ends with 0");
    std::istringstream replies(out.str());
    std::string reply;
    int answered = 0;
    while (std::getline(replies, reply)) {
        ++answered;
        const std::optional<engine::Json> json = engine::ParseJson(reply);
        Require(json && json->is_object() && json->contains("ok"), "every answer is a JSON object with ok");
        Require(json->value("line", 0) == answered, "the answers follow the lines in order");
    }
    std::istringstream lines(script);
    std::string text;
    int read = 0;
    while (std::getline(lines, text)) ++read;
    Require(driver.QuitRequested() ? answered <= read : answered == read, "every line read is answered");

    // A script file stops at its first bad line and says which.
    IdleSession played;
    app::ScriptRunner player(played);
    std::istringstream file(script);
    std::ostringstream fileOut;
    std::ostringstream fileErr;
    const int status = player.Run(file, fileOut, fileErr, false);
    Require(status == 0 || status == 1, "a script file ends with 0 or 1");
    Require((status == 1) == !fileErr.str().empty(), "a script file that stops says why");
    return 0;
}

}  // namespace fuzz

#ifdef PIM_FUZZ_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::ScriptEntry(data, size);
}
#endif
