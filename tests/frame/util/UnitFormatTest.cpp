/*
 * Checks how amounts become text: cash with two decimals, cash with a prefix, and coins in a
 * general number format. The value is first rounded to a fixed number of significant decimal
 * digits, with halves going away from zero, and cash is then rounded to cents by the same rule.
 * ShownCash gives the number that the cash text shows. Tables pair computed strings with expected
 * ones for ExpectAll to compare, and the last test uses a fixture because it reads the log.
 */
#include "frame/util/UnitFormat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

namespace Pim {
namespace {

// actual is computed while the table is being built, so all the calls in a table have run, in row
// order, before the first comparison.
struct FormatCase {
    const char* what;
    std::string actual;
    std::string expected;
};

void ExpectAll(const std::vector<FormatCase>& cases) {
    // EXPECT_EQ lets the loop go on after a mismatch, and the label tells which row failed.
    for (const FormatCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// The double 2.675 is stored as 2.67499999999999982..., which would round to 2.67 directly. Cut to
// 15 digits it is 2.67500000000000, a true half, so the cents round up to 2.68.
TEST(UnitFormatTest, CashRoundsFifteenDigitDecimalHalfAwayFromZero) {
    // Large values show the first step by itself. 123456789012345678 keeps 15 digits and becomes
    // 123456789012346000. 12345678901234.25 has 16 digits, so it first becomes 12345678901234.3
    // and then prints as .30. A result that rounds to zero loses its minus sign.
    ExpectAll({
        {"zero", UnitFormat::ToCash(0.0), "0.00"},
        {"no grouping", UnitFormat::ToCash(12.5), "12.50"},
        {"seven integer digits", UnitFormat::ToCash(1234567.891), "1234567.89"},
        // Binary values just below the half; the 15-digit decimal is exactly on it.
        {"1.005", UnitFormat::ToCash(1.005), "1.01"},
        {"2.675", UnitFormat::ToCash(2.675), "2.68"},
        {"0.285", UnitFormat::ToCash(0.285), "0.29"},
        {"-2.675", UnitFormat::ToCash(-2.675), "-2.68"},
        {"exact tie", UnitFormat::ToCash(0.125), "0.13"},
        {"below half", UnitFormat::ToCash(0.0049), "0.00"},
        {"half of a cent", UnitFormat::ToCash(0.005), "0.01"},
        {"carry into a new digit", UnitFormat::ToCash(999.995), "1000.00"},
        {"carry 9.995", UnitFormat::ToCash(9.995), "10.00"},
        {"negative", UnitFormat::ToCash(-1.5), "-1.50"},
        {"negative half cent", UnitFormat::ToCash(-0.005), "-0.01"},
        {"negative rounding to zero", UnitFormat::ToCash(-0.001), "0.00"},
        {"negative zero", UnitFormat::ToCash(-0.0), "0.00"},
        {"tiny", UnitFormat::ToCash(1e-300), "0.00"},
        {"1e20 in full", UnitFormat::ToCash(1e20), "100000000000000000000.00"},
        {"beyond 15 digits", UnitFormat::ToCash(123456789012345678.0), "123456789012346000.00"},
        {"0.1 + 0.2", UnitFormat::ToCash(0.1 + 0.2), "0.30"},
        // Binary values exactly halfway at the sixteenth digit round away from zero as well.
        {"tie at the sixteenth digit", UnitFormat::ToCash(1099511627776.125), "1099511627776.13"},
        {"negative tie at the sixteenth digit", UnitFormat::ToCash(-1099511627776.125), "-1099511627776.13"},
        {"tie in the first decimal", UnitFormat::ToCash(100000000000000.5), "100000000000001.00"},
        {"negative tie in the first decimal", UnitFormat::ToCash(-100000000000000.5), "-100000000000001.00"},
        {"tie in the second decimal", UnitFormat::ToCash(12345678901234.25), "12345678901234.30"},
        {"tie after an odd digit", UnitFormat::ToCash(9999999999999.875), "9999999999999.88"},
        {"tie carrying nines", UnitFormat::ToCash(999999999999999.5), "1000000000000000.00"},
    });
    const std::string max = UnitFormat::ToCash(DBL_MAX);
    // The largest double has 309 digits before the point, and ".00" adds 3 characters.
    EXPECT_EQ(max.size(), 309u + 3u);
    // Its digits begin 179769313486231570, so the cut after 15 digits rounds the last 1 up to 2,
    // and zeros follow.
    EXPECT_EQ(max.substr(0, 16), "1797693134862320");
    EXPECT_EQ(max.substr(max.size() - 4), "0.00");
}

// Floats keep the error they have as floats: 1.005f widens to 1.00499999523..., which is still
// below the half after 15 digits and gives 1.00, whereas the double 1.005 gives 1.01.
TEST(UnitFormatTest, CashOfFloatsAndIntsUsesTheWidenedValue) {
    ExpectAll({
        {"0.1f", UnitFormat::ToCash(0.1f), "0.10"},
        {"0.3f", UnitFormat::ToCash(0.3f), "0.30"},
        // 2.675f is 2.67499995231628..., so the float form rounds down where the double rounds up.
        {"2.675f", UnitFormat::ToCash(2.675f), "2.67"},
        {"1.005f", UnitFormat::ToCash(1.005f), "1.00"},
        {"-1.5f", UnitFormat::ToCash(-1.5f), "-1.50"},
        {"16777216f", UnitFormat::ToCash(16777216.0f), "16777216.00"},
        {"65536.125f", UnitFormat::ToCash(65536.125f), "65536.13"},
        {"-65536.125f", UnitFormat::ToCash(-65536.125f), "-65536.13"},
        {"int 0", UnitFormat::ToCash(0), "0.00"},
        {"int 42", UnitFormat::ToCash(42), "42.00"},
        {"int -7", UnitFormat::ToCash(-7), "-7.00"},
        {"int max", UnitFormat::ToCash(INT_MAX), "2147483647.00"},
        {"int min", UnitFormat::ToCash(INT_MIN), "-2147483648.00"},
        {"showUnit ignored", UnitFormat::ToCash(3.0, false), "3.00"},
    });
}

// The prefix goes in front of the finished text, sign included, so -1.005 with "+" reads +-1.01.
// The last argument leaves no trace in the text, as the diamond row shows.
TEST(UnitFormatTest, AuditCashPutsPrefixBeforeCashText) {
    ExpectAll({
        {"double", UnitFormat::ToAuditCash(1.5, true, "+", ""), "+1.50"},
        {"float", UnitFormat::ToAuditCash(0.1f, true, "+", ""), "+0.10"},
        {"int", UnitFormat::ToAuditCash(3, false, "$", "diamond"), "$3.00"},
        {"no prefix", UnitFormat::ToAuditCash(2.675, true, "", ""), "2.68"},
        {"negative", UnitFormat::ToAuditCash(-1.005, true, "+", ""), "+-1.01"},
    });
}

// Doubles keep 15 significant digits and floats 7, without trailing zeros. Exponent form starts
// where the whole part would need more digits than that, at 1e15 for doubles and 1e7 for floats,
// and for small values at 1e-5. The exponent has at least two digits.
TEST(UnitFormatTest, CoinUsesGeneralFormatAtTypePrecision) {
    // Rounding comes before the choice of form: 999999999999999.5 carries over to 1e15 and prints
    // as 1E+15, while 1999999.5f becomes 2000000, still seven digits, and stays plain. 10000025.0f
    // is a tie after an even digit and must go up to 1.000003E+07, which rounding half to even
    // would not give.
    ExpectAll({
        {"int with prefix", UnitFormat::ToCoin(100, "+"), "+100"},
        {"int negative", UnitFormat::ToCoin(-5), "-5"},
        {"int max", UnitFormat::ToCoin(INT_MAX), "2147483647"},
        {"double integer", UnitFormat::ToCoin(100.0), "100"},
        {"double 1.5", UnitFormat::ToCoin(1.5), "1.5"},
        {"double third", UnitFormat::ToCoin(1 / 3.0), "0.333333333333333"},
        {"double two thirds", UnitFormat::ToCoin(2 / 3.0), "0.666666666666667"},
        {"double 0.1+0.2", UnitFormat::ToCoin(0.1 + 0.2), "0.3"},
        {"double negative", UnitFormat::ToCoin(-2.5, "+"), "+-2.5"},
        {"double 15 digits", UnitFormat::ToCoin(123456789012345.0), "123456789012345"},
        {"double 1e15", UnitFormat::ToCoin(1e15), "1E+15"},
        {"double 16 digits", UnitFormat::ToCoin(1234567890123456.0), "1.23456789012346E+15"},
        {"double huge", UnitFormat::ToCoin(1.5e300), "1.5E+300"},
        {"double 1e-4", UnitFormat::ToCoin(0.0001), "0.0001"},
        {"double small", UnitFormat::ToCoin(0.00012345), "0.00012345"},
        {"double 1e-5", UnitFormat::ToCoin(0.00001), "1E-05"},
        {"double negative zero", UnitFormat::ToCoin(-0.0), "0"},
        {"float 0.1", UnitFormat::ToCoin(0.1f), "0.1"},
        {"float third", UnitFormat::ToCoin(1 / 3.0f), "0.3333333"},
        {"float 7 digits", UnitFormat::ToCoin(1234567.0f), "1234567"},
        {"float 1e7", UnitFormat::ToCoin(1e7f), "1E+07"},
        {"float 8 digits", UnitFormat::ToCoin(12345678.0f), "1.234568E+07"},
        {"float 2.675", UnitFormat::ToCoin(2.675f), "2.675"},
        // Binary values exactly halfway at the cut round away from zero.
        {"double tie", UnitFormat::ToCoin(1099511627776.125), "1099511627776.13"},
        {"double tie in the units", UnitFormat::ToCoin(100000000000000.5), "100000000000001"},
        {"double negative tie", UnitFormat::ToCoin(-100000000000000.5), "-100000000000001"},
        {"double tie in exponent form", UnitFormat::ToCoin(1000000000000005.0), "1.00000000000001E+15"},
        {"double tie below one", UnitFormat::ToCoin(40001 / 65536.0), "0.610366821289063"},
        {"double negative tie below one", UnitFormat::ToCoin(-40001 / 65536.0), "-0.610366821289063"},
        {"double tie carrying nines", UnitFormat::ToCoin(999999999999999.5), "1E+15"},
        {"float tie", UnitFormat::ToCoin(65536.125f), "65536.13"},
        {"float tie in the first decimal", UnitFormat::ToCoin(100000.25f), "100000.3"},
        {"float negative tie", UnitFormat::ToCoin(-100000.25f), "-100000.3"},
        {"float tie in exponent form", UnitFormat::ToCoin(10000005.0f), "1.000001E+07"},
        {"float tie after an even digit", UnitFormat::ToCoin(10000025.0f), "1.000003E+07"},
        {"float tie carrying nines", UnitFormat::ToCoin(1999999.5f), "2000000"},
        {"float negative tie carrying nines", UnitFormat::ToCoin(-1999999.5f), "-2000000"},
    });
}

// The amount credited for a cash amount is the number its text shows, halves and all.
TEST(UnitFormatTest, ShownCashIsTheNumberTheCashTextShows) {
    struct Case {
        const char* what;
        double amount;
        double shown;
    };
    // The float 0.35f widens to 0.34999999403..., which is well above 0.345 and so still shows as
    // 0.35.
    const Case cases[] = {
        {"whole", 3, 3},
        {"already cents", 0.35, 0.35},
        {"below a half cent", 0.004999, 0},
        {"a decimal half rounds away from zero", 0.125, 0.13},
        {"a binary value just under a half still shows the decimal half", 2.675, 2.68},
        {"float widened", static_cast<double>(0.35f), 0.35},
        {"negative half", -0.125, -0.13},
        {"rounds to zero without a sign", -0.001, 0},
        {"large", 123456.789, 123456.79},
    };
    for (const Case& c : cases) {
        // Compared exactly, without a tolerance: the result must be the same double as the written
        // decimal.
        EXPECT_EQ(UnitFormat::ShownCash(c.amount), c.shown) << c.what;
        // Formatting the rounded amount again must not move it, or the credited number and the
        // text would differ by a cent.
        EXPECT_EQ(UnitFormat::ToCash(UnitFormat::ShownCash(c.amount)), UnitFormat::ToCash(c.amount))
            << c.what;
    }
}

class UnitFormatWarningTest : public testing_support::ModuleTest {};

// NaN and infinities show as zero in the usual form of each function, 0.00 for cash and 0 for
// coins, with the prefix kept. Each call logs one warning.
TEST_F(UnitFormatWarningTest, NonFiniteAmountsShowZeroAndWarn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ExpectAll({
        {"cash nan", UnitFormat::ToCash(nan), "0.00"},
        {"cash -inf float", UnitFormat::ToCash(-std::numeric_limits<float>::infinity()), "0.00"},
        {"audit inf", UnitFormat::ToAuditCash(inf, true, "+", ""), "+0.00"},
        {"coin nan", UnitFormat::ToCoin(nan, "+"), "+0"},
        {"coin inf float", UnitFormat::ToCoin(std::numeric_limits<float>::infinity()), "0"},
    });
    EXPECT_EQ(UnitFormat::ShownCash(nan), 0.0) << "a credit of an amount that is not finite";
    const std::vector<std::string> warnings = Log().Texts(engine::LogLevel::Warning);
    // Five rows and the ShownCash call make six warnings. ASSERT_EQ ends the test on another
    // count, so the indexes below stay in range.
    ASSERT_EQ(warnings.size(), 6u);
    EXPECT_EQ(warnings[0], "UnitFormat: non-finite amount nan shown as 0.00");
    EXPECT_EQ(warnings[1], "UnitFormat: non-finite amount -inf shown as 0.00");
    // Index 3 is the fourth row, the first coin call, so the message ends in 0 instead of 0.00.
    EXPECT_EQ(warnings[3], "UnitFormat: non-finite amount nan shown as 0");
}

}  // namespace
}  // namespace Pim
