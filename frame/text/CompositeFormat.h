#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Pim {

// Composite formatting of localised texts: "{0}", "{1}", ... are replaced by the arguments of those
// indices, and "{{" and "}}" stand for single braces. An item may carry an alignment, "{0,6}" (padded
// on the left to six characters) or "{0,-6}" (on the right), counted in UTF-8 code points, and a format
// string after a colon, "{0:N2}", which is accepted and ignored because every argument is already text.
class CompositeFormat {
public:
    // Indices and alignments this large are refused, as no text needs them and a padded item must stay
    // small.
    static constexpr int LIMIT = 1000000;

    // The filled text, or nothing when the format is malformed (an unmatched brace, an item without an
    // index) or asks for an argument that is not given; why then says what is wrong.
    static std::optional<std::string> TryFormat(std::string_view format, std::span<const std::string> args,
                                                std::string* why = nullptr);

    // The filled text; a format that cannot be filled is returned as it is, with a warning naming
    // whose text it is.
    static std::string FormatOrKeep(std::string_view format, std::span<const std::string> args,
                                    std::string_view whose);
};

}  // namespace Pim
