#pragma once

#include <string>
#include <string_view>

namespace Pim {

// Text between our UTF-8 and Java's UTF-16. Java's own "modified UTF-8" mangles characters outside
// the basic plane (an emoji becomes six bytes), so strings cross the bridge as UTF-16. Malformed
// input (a broken UTF-8 sequence, a lone surrogate) becomes U+FFFD rather than failing.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace Pim
