#pragma once

#include "engine/template/Record.h"

#include <string_view>

namespace Pim {

// Reads a reward table from its text resource ("Config/<name>") into table. When anything fails
// (the resource is missing, too large, not JSON, or a member does not fit its field) the line
// "解析 <name> 配置异常: " and the reason is logged, table is left empty, and false returned.
// Members the table does not declare are ignored.
template <engine::DeclaredRecord T>
bool LoadConfigTable(std::string_view name, T& table);

namespace detail {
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

}  // namespace Pim
