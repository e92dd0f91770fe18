#pragma once

#include <string>
#include <string_view>

namespace Pim {

// Display texts of cash and coin amounts. The decimal separator is always '.', whatever the C locale,
// because other features parse these texts back.
//
// Cash ("#0.00"): a float is widened exactly to double, the double is reduced to 15 significant
// digits, and that decimal is rounded to two decimals; both roundings take halves away from zero
// (at the first, a binary value exactly halfway, such as 1099511627776.125). No grouping, at
// least one integer digit, every integer digit written out (1e20 gives 100000000000000000000.00).
// An amount that rounds to zero is written without a sign ("0.00", never "-0.00").
//
// Coin (general format): the shortest text of the value rounded to 7 significant digits (float) or 15
// (double), exact halves away from zero, without trailing zeros; exponent form "1.5E+15" / "1E-05"
// when the decimal exponent is at least the precision or below -4. Ints are written in full.
//
// Non-finite amounts (NaN, infinities) are logged as a warning and shown as zero ("0.00", "0").
class UnitFormat {
public:
    // showUnit is accepted for the callers' sake and has no effect.
    static std::string ToCash(double cash, bool showUnit = true);
    static std::string ToCash(float cash, bool showUnit = true);
    static std::string ToCash(int cash, bool showUnit = true);
    // The amount as its cash text shows it, to the cent: the text read back, so that a credit is
    // what the player sees and the two never disagree on a half. 0 for an amount that is not
    // finite, with ToCash's warning.
    static double ShownCash(double cash);

    // prefix followed by ToCash(cash); showUnit and diamondUnit have no effect.
    static std::string ToAuditCash(double cash, bool showUnit = true, std::string_view prefix = "",
                                   std::string_view diamondUnit = "");
    static std::string ToAuditCash(float cash, bool showUnit = true, std::string_view prefix = "",
                                   std::string_view diamondUnit = "");
    static std::string ToAuditCash(int cash, bool showUnit = true, std::string_view prefix = "",
                                   std::string_view diamondUnit = "");

    // prefix followed by the amount in general format.
    static std::string ToCoin(double amount, std::string_view prefix = "");
    static std::string ToCoin(float amount, std::string_view prefix = "");
    static std::string ToCoin(int amount, std::string_view prefix = "");
    // A coin balance as counters show it: whole coins, rounded down, since a balance saved by
    // older builds may hold a fraction.
    static std::string ToWholeCoins(double balance, std::string_view prefix = "");
};

}  // namespace Pim
