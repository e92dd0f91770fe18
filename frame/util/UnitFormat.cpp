#include "frame/util/UnitFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"

namespace Pim {
namespace {

constexpr int DOUBLE_DIGITS = 15;
constexpr int FLOAT_DIGITS = 7;
constexpr int CASH_DECIMALS = 2;

// A positive finite value as significant decimal digits d0 d1 d2 ... times 10^(exponent - index).
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// Whether the positive finite magnitude lies exactly halfway between its digits, rounded down,
// and the next decimal of as many digits. That midpoint is (2 * digits + 1) * 5^(k + 1) * 2^k,
// with k the exponent of the first digit dropped; it equals magnitude = odd * 2^e (odd an odd
// integer) only when e == k and the odd parts agree, which integer arithmetic settles exactly.
bool IsHalfwayAbove(double magnitude, const DecimalDigits& decimal) {
    const int k = decimal.exponent - static_cast<int>(decimal.digits.size());
    // The IEEE 754 fields: 52 fraction bits, then an 11-bit exponent biased by 1075 for an
    // integer significand; subnormals have no hidden bit.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto field = static_cast<int>(bits >> 52);
    std::uint64_t odd = bits & ((std::uint64_t{1} << 52) - 1);
    if (field != 0) odd |= std::uint64_t{1} << 52;
    const int zeros = std::countr_zero(odd);
    odd >>= zeros;
    if (std::max(field, 1) - 1075 + zeros != k) return false;

    std::uint64_t midpoint = 0;
    for (char digit : decimal.digits) midpoint = midpoint * 10 + static_cast<std::uint64_t>(digit - '0');
    midpoint = 2 * midpoint + 1;
    // Both odd parts are below 5^23 (odd < 2^53, midpoint < 2 * 10^15): no larger power of five
    // divides either.
    const int fives = k + 1;
    if (fives > 22 || fives < -22) return false;
    std::uint64_t power = 1;
    for (int i = 0; i < std::abs(fives); ++i) power *= 5;
    if (fives >= 0) return odd % power == 0 && odd / power == midpoint;
    return midpoint % power == 0 && midpoint / power == odd;
}

// Rounded to the given number of significant digits with exact halves away from zero,
// independent of the C locale. std::to_chars rounds the exact binary value correctly but takes
// exact halves to even, so those are told apart and moved up.
DecimalDigits ToSignificantDigits(double magnitude, int significant) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, significant - 1);
    DecimalDigits out;
    out.digits.reserve(static_cast<size_t>(significant));
    const char* p = buffer;
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') out.digits.push_back(*p);
    }
    if (p != result.ptr) {
        ++p;
        if (p != result.ptr && *p == '+') ++p;
        std::from_chars(p, result.ptr, out.exponent);
    }
    // Ties to even take a half down only after an even digit, which then moves up without a carry.
    char& last = out.digits.back();
    if ((last - '0') % 2 == 0 && IsHalfwayAbove(magnitude, out)) ++last;
    return out;
}

// Adds one unit in the last digit; returns true when the carry ran out of the front ("99" -> "100").
bool IncrementDigits(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

bool CheckFinite(double value, std::string_view shownAs) {
    if (std::isfinite(value)) return true;
    const char* name = std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    engine::Log::Warning("UnitFormat: non-finite amount " + std::string(name) + " shown as " +
                         std::string(shownAs));
    return false;
}

std::string FormatCash(double value) {
    if (!CheckFinite(value, "0.00") || value == 0) return "0.00";
    DecimalDigits decimal = ToSignificantDigits(std::fabs(value), DOUBLE_DIGITS);
    std::string& digits = decimal.digits;
    // Digits before the decimal point; zero or negative for magnitudes below 1.
    int integerDigits = decimal.exponent + 1;
    const int keep = integerDigits + CASH_DECIMALS;
    if (keep < 0) {
        digits.clear();
    } else if (keep < static_cast<int>(digits.size())) {
        const bool roundUp = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (roundUp && IncrementDigits(digits)) ++integerDigits;
    }

    std::string out;
    out.reserve(static_cast<size_t>(std::abs(integerDigits)) + 5);
    bool nonZero = false;
    for (int place = std::max(integerDigits, 1) - 1; place >= -CASH_DECIMALS; --place) {
        if (place == -1) out.push_back('.');
        const int index = integerDigits - 1 - place;
        const char digit = (index >= 0 && index < static_cast<int>(digits.size()))
                               ? digits[static_cast<size_t>(index)]
                               : '0';
        nonZero = nonZero || digit != '0';
        out.push_back(digit);
    }
    if (value < 0 && nonZero) out.insert(out.begin(), '-');
    return out;
}

std::string FormatGeneral(double value, int precision) {
    if (!CheckFinite(value, "0") || value == 0) return "0";
    const DecimalDigits decimal = ToSignificantDigits(std::fabs(value), precision);
    const std::string& digits = decimal.digits;
    const int exponent = decimal.exponent;
    size_t length = digits.size();
    while (length > 1 && digits[length - 1] == '0') --length;

    std::string out = value < 0 ? "-" : "";
    if (exponent >= precision || exponent < -4) {
        out.push_back(digits[0]);
        if (length > 1) {
            out.push_back('.');
            out.append(digits, 1, length - 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const auto integerDigits = static_cast<size_t>(exponent) + 1;
        for (size_t i = 0; i < integerDigits; ++i) out.push_back(i < length ? digits[i] : '0');
        if (length > integerDigits) {
            out.push_back('.');
            out.append(digits, integerDigits, length - integerDigits);
        }
    } else {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits, 0, length);
    }
    return out;
}

std::string Prefixed(std::string_view prefix, std::string text) {
    if (prefix.empty()) return text;
    std::string out(prefix);
    out += text;
    return out;
}

}  // namespace

std::string UnitFormat::ToCash(double cash, bool) { return FormatCash(cash); }
std::string UnitFormat::ToCash(float cash, bool) { return FormatCash(static_cast<double>(cash)); }
std::string UnitFormat::ToCash(int cash, bool) { return FormatCash(static_cast<double>(cash)); }

double UnitFormat::ShownCash(double cash) {
    const std::string text = FormatCash(cash);
    double shown = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("UnitFormat: the cash text \"" + text + "\" does not read back; 0 is used");
        return 0;
    }
    return shown;
}

std::string UnitFormat::ToAuditCash(double cash, bool, std::string_view prefix, std::string_view) {
    return Prefixed(prefix, FormatCash(cash));
}
std::string UnitFormat::ToAuditCash(float cash, bool, std::string_view prefix, std::string_view) {
    return Prefixed(prefix, FormatCash(static_cast<double>(cash)));
}
std::string UnitFormat::ToAuditCash(int cash, bool, std::string_view prefix, std::string_view) {
    return Prefixed(prefix, FormatCash(static_cast<double>(cash)));
}

std::string UnitFormat::ToCoin(double amount, std::string_view prefix) {
    return Prefixed(prefix, FormatGeneral(amount, DOUBLE_DIGITS));
}
std::string UnitFormat::ToCoin(float amount, std::string_view prefix) {
    return Prefixed(prefix, FormatGeneral(static_cast<double>(amount), FLOAT_DIGITS));
}
std::string UnitFormat::ToWholeCoins(double balance, std::string_view prefix) {
    return Prefixed(prefix,
                    FormatGeneral(std::isfinite(balance) ? std::floor(balance) : balance, DOUBLE_DIGITS));
}

std::string UnitFormat::ToCoin(int amount, std::string_view prefix) {
    return Prefixed(prefix, std::to_string(amount));
}

}  // namespace Pim
