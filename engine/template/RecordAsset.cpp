/*
 * Loads the JSON document behind a record asset and turns read issues into log lines. The loading
 * templates call LoadJson first, then pass the issues of ReadRecord to Report, whose result
 * decides whether a table is refused.
 */
#include "engine/template/RecordAsset.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Prefix(std::string_view kind, std::string_view path) {
    return std::string(kind) + " \"" + std::string(path) + "\": ";
}

}  // namespace

std::optional<Json> RecordAsset::LoadJson(std::string_view kind, std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error(Prefix(kind, path) + "no such asset");
        return std::nullopt;
    }
    std::string why;
    auto json = ParseJson(*text, &why);
    if (!json) Log::Error(Prefix(kind, path) + "not JSON (" + why + ")");
    return json;
}

bool RecordAsset::Report(std::string_view kind, std::string_view path, const std::vector<FieldIssue>& issues,
                         bool strict) {
    bool failed = false;
    for (const FieldIssue& issue : issues) {
        const bool unknown = issue.kind == FieldIssue::Kind::UnknownMember;
        // Without strict, Missing and Clamped issues are still logged as errors below but do not
        // count as failure.
        failed = failed || strict || issue.kind == FieldIssue::Kind::Error;
        Log::Write(strict || !unknown ? LogLevel::Error : LogLevel::Warning,
                   Prefix(kind, path) + issue.Text());
    }
    return failed;
}

}  // namespace engine
