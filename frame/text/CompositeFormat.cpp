#include "frame/text/CompositeFormat.h"

#include "engine/core/Log.h"

#include <cstddef>

namespace Pim {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view format, size_t& pos) {
    while (pos < format.size() && format[pos] == ' ') ++pos;
}

// Reads a run of digits into value; false when there is none or it reaches the limit.
bool ReadNumber(std::string_view format, size_t& pos, int& value) {
    if (pos >= format.size() || !IsDigit(format[pos])) return false;
    value = 0;
    while (pos < format.size() && IsDigit(format[pos])) {
        value = value * 10 + (format[pos] - '0');
        if (value >= CompositeFormat::LIMIT) return false;
        ++pos;
    }
    return true;
}

size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

std::optional<std::string> Fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CompositeFormat::TryFormat(std::string_view format,
                                                      std::span<const std::string> args, std::string* why) {
    std::string out;
    out.reserve(format.size());
    size_t pos = 0;
    while (pos < format.size()) {
        const size_t brace = format.find_first_of("{}", pos);
        if (brace == std::string_view::npos) {
            out.append(format.substr(pos));
            break;
        }
        out.append(format.substr(pos, brace - pos));
        pos = brace;
        const bool doubled = pos + 1 < format.size() && format[pos + 1] == format[pos];
        if (doubled) {
            out += format[pos];
            pos += 2;
            continue;
        }
        if (format[pos] == '}') return Fail(why, "an unmatched '}' at " + std::to_string(pos));

        const size_t start = pos++;
        const std::string where = "the format item at " + std::to_string(start);
        int index = 0;
        if (!ReadNumber(format, pos, index)) return Fail(why, where + " has no index below 1000000");
        SkipSpaces(format, pos);
        int width = 0;
        bool padRight = false;
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            SkipSpaces(format, pos);
            if (pos < format.size() && format[pos] == '-') {
                padRight = true;
                ++pos;
            }
            if (!ReadNumber(format, pos, width)) return Fail(why, where + " has no alignment below 1000000");
            SkipSpaces(format, pos);
        }
        if (pos < format.size() && format[pos] == ':') {
            const size_t close = format.find_first_of("{}", pos);
            if (close != std::string_view::npos && format[close] == '{')
                return Fail(why, where + " has a '{' in its format string");
            pos = close == std::string_view::npos ? format.size() : close;
        }
        if (pos >= format.size() || format[pos] != '}') return Fail(why, where + " is not closed");
        ++pos;
        if (static_cast<size_t>(index) >= args.size())
            return Fail(why, "argument {" + std::to_string(index) + "} is missing (" +
                                 std::to_string(args.size()) + " given)");

        const std::string& arg = args[static_cast<size_t>(index)];
        const size_t length = CodePoints(arg);
        const size_t padding = static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
        if (!padRight) out.append(padding, ' ');
        out += arg;
        if (padRight) out.append(padding, ' ');
    }
    return out;
}

std::string CompositeFormat::FormatOrKeep(std::string_view format, std::span<const std::string> args,
                                          std::string_view whose) {
    std::string why;
    if (auto filled = TryFormat(format, args, &why)) return std::move(*filled);
    engine::Log::Warning(std::string(whose) + " is shown unformatted: " + why);
    return std::string(format);
}

}  // namespace Pim
