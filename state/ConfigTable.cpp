/*
 * Fetches a config text, checks its size, parses it to a JSON object and judges the issues found
 * when the header's templates read that object into a record. A document function runs first, then
 * ReadRecord, then the matching Fits function; a failure in either function logs one error and
 * ends the read. The Config pair builds its own log line, while the GameTable pair uses the
 * caller's lines and also warns about issues that are not errors.
 */
#include "state/ConfigTable.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Pim::detail {
namespace {

// A table of ours is a few kilobytes; anything this large is not one.
constexpr size_t MAX_TABLE_BYTES = size_t{4} << 20;

void Fail(std::string_view name, const std::string& why) {
    engine::Log::Error("解析 " + std::string(name) + " 配置异常: " + why);
}

// Only the first "{0}" is replaced, and 3 is its length; a line without it is logged unchanged.
void GameTableFailed(const GameTableLines& lines, const std::string& why) {
    std::string line = lines.parseFailed;
    if (const size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, why);
    engine::Log::Error(line);
}

}  // namespace

std::optional<engine::Json> ConfigDocument(std::string_view name) {
    const std::string path = "Config/" + std::string(name);
    // Asking for one byte over the limit lets the size check tell a text of exactly 4,194,304
    // bytes, which is accepted, from a longer one.
    const std::optional<std::string> text = engine::Resources::LoadText(path, MAX_TABLE_BYTES + 1);
    if (!text) {
        Fail(name, "the resource " + path + " is missing");
        return std::nullopt;
    }
    if (text->size() > MAX_TABLE_BYTES) {
        Fail(name, "the resource " + path + " is larger than " + std::to_string(MAX_TABLE_BYTES) + " bytes");
        return std::nullopt;
    }
    std::string why;
    std::optional<engine::Json> document = engine::ParseJson(*text, &why);
    if (!document) {
        Fail(name, "not JSON: " + why);
        return std::nullopt;
    }
    if (!document->is_object()) {
        Fail(name, "not a JSON object");
        return std::nullopt;
    }
    return document;
}

// Issues that are not errors pass without a log line; the first error decides the result.
bool ConfigFits(std::string_view name, const std::vector<engine::FieldIssue>& issues) {
    for (const engine::FieldIssue& issue : issues) {
        if (issue.kind != engine::FieldIssue::Kind::Error) continue;
        Fail(name, issue.Text());
        return false;
    }
    return true;
}

std::optional<engine::Json> GameTableDocument(std::string_view path, const GameTableLines& lines) {
    const std::optional<std::string> text = engine::Resources::LoadText(path, MAX_TABLE_BYTES + 1);
    // An empty text counts as missing here, while ConfigDocument hands it to the parser.
    if (!text || text->empty()) {
        engine::Log::Error(lines.missing);
        return std::nullopt;
    }
    if (text->size() > MAX_TABLE_BYTES) {
        GameTableFailed(lines,
                        std::string(path) + " is larger than " + std::to_string(MAX_TABLE_BYTES) + " bytes");
        return std::nullopt;
    }
    std::string why;
    std::optional<engine::Json> document = engine::ParseJson(*text, &why);
    if (!document) {
        GameTableFailed(lines, why);
        return std::nullopt;
    }
    if (!document->is_object()) {
        GameTableFailed(lines, engine::Expected("an object", *document));
        return std::nullopt;
    }
    return document;
}

bool GameTableFits(const std::vector<engine::FieldIssue>& issues, const GameTableLines& lines) {
    for (const engine::FieldIssue& issue : issues) {
        if (issue.kind != engine::FieldIssue::Kind::Error) continue;
        GameTableFailed(lines, issue.Text());
        return false;
    }
    // Reached only when no issue is an error, so a rejected table logs its error without any
    // warnings.
    for (const engine::FieldIssue& issue : issues)
        engine::Log::Warning(lines.owner + ": " + issue.Text() + " is ignored");
    return true;
}

}  // namespace Pim::detail
