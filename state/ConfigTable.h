#pragma once

#include "engine/template/Record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pim {

// Reads a reward table from its text resource ("Config/<name>") into table. When anything fails
// (the resource is missing, too large, not JSON, or a member does not fit its field) the line
// "解析 <name> 配置异常: " and the reason is logged, table is left empty, and false returned.
// Members the table does not declare are ignored.
template <engine::DeclaredRecord T>
bool LoadConfigTable(std::string_view name, T& table);

// The log lines of a table read by ReadGameTable: missing is logged when the resource is missing or
// empty; a text larger than a table can be (4 MB, found without reading past it), not a JSON
// object, or a member that does not fit, logs parseFailed with
// the reason in place of "{0}"; a member the table does not declare is a warning starting with
// owner.
struct GameTableLines {
    std::string missing;
    std::string parseFailed;
    std::string owner;
};

// Reads a mini-game's table from its text resource; nothing, with the line, when it cannot.
template <engine::DeclaredRecord T>
std::optional<T> ReadGameTable(std::string_view path, const GameTableLines& lines);

namespace detail {
// The game table's document, or nothing with its line.
std::optional<engine::Json> GameTableDocument(std::string_view path, const GameTableLines& lines);
// Logs the read's first error (false) or its warnings (true).
bool GameTableFits(const std::vector<engine::FieldIssue>& issues, const GameTableLines& lines);
// The table's document, or nothing with the error line.
std::optional<engine::Json> ConfigDocument(std::string_view name);
// Logs the first error of a read, if any; true when there was none.
bool ConfigFits(std::string_view name, const std::vector<engine::FieldIssue>& issues);
}  // namespace detail

template <engine::DeclaredRecord T>
bool LoadConfigTable(std::string_view name, T& table) {
    table = T{};
    const std::optional<engine::Json> document = detail::ConfigDocument(name);
    if (!document) return false;
    T read{};
    if (!detail::ConfigFits(name, engine::ReadRecord(*document, read))) return false;
    table = std::move(read);
    return true;
}

template <engine::DeclaredRecord T>
std::optional<T> ReadGameTable(std::string_view path, const GameTableLines& lines) {
    const std::optional<engine::Json> document = detail::GameTableDocument(path, lines);
    if (!document) return std::nullopt;
    T read{};
    if (!detail::GameTableFits(engine::ReadRecord(*document, read, true), lines)) return std::nullopt;
    return read;
}

}  // namespace Pim
