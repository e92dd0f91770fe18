#pragma once

#include "engine/core/Resources.h"
#include "engine/template/Record.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Records read from JSON text assets by resource path.
class RecordAsset {
public:
    // A settings asset (such as "BaseConfig"): members it omits keep the record's defaults; a
    // member that does not fit is an error line and keeps its default; a member the record does
    // not declare is a warning line. Nothing, with an error line, when the asset is missing or
    // is not a JSON document.
    template <DeclaredRecord T>
    static std::optional<T> LoadSettings(std::string_view path);
    template <DeclaredRecord T>
    static LoadRequestPtr<std::optional<T>> LoadSettingsAsync(std::string_view path);

    // A table that must be exactly right: any issue, an undeclared member included, is an error
    // line and gives nothing.
    template <DeclaredRecord T>
    static std::optional<T> LoadTable(std::string_view path);
    template <DeclaredRecord T>
    static LoadRequestPtr<std::optional<T>> LoadTableAsync(std::string_view path);

private:
    // The document of the asset, or nothing with an error line naming the kind and path.
    static std::optional<Json> LoadJson(std::string_view kind, std::string_view path);
    // Logs the issues; returns whether any was an error (strict: any issue at all).
    static bool Report(std::string_view kind, std::string_view path, const std::vector<FieldIssue>& issues,
                       bool strict);
};

template <DeclaredRecord T>
std::optional<T> RecordAsset::LoadSettings(std::string_view path) {
    auto json = LoadJson("Settings", path);
    if (!json) return std::nullopt;
    T value{};
    Report("Settings", path, ReadRecord(*json, value, true), false);
    return value;
}

template <DeclaredRecord T>
std::optional<T> RecordAsset::LoadTable(std::string_view path) {
    auto json = LoadJson("Table", path);
    if (!json) return std::nullopt;
    T value{};
    if (Report("Table", path, ReadRecord(*json, value, true), true)) return std::nullopt;
    return value;
}

template <DeclaredRecord T>
LoadRequestPtr<std::optional<T>> RecordAsset::LoadSettingsAsync(std::string_view path) {
    return Resources::LoadAsync<std::optional<T>>(
        [path = std::string(path)] { return LoadSettings<T>(path); });
}

template <DeclaredRecord T>
LoadRequestPtr<std::optional<T>> RecordAsset::LoadTableAsync(std::string_view path) {
    return Resources::LoadAsync<std::optional<T>>([path = std::string(path)] { return LoadTable<T>(path); });
}

}  // namespace engine
