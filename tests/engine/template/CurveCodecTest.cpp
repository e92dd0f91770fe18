/*
 * Decodes easing curves from JSON and checks both the curve and the issues reported. A curve is
 * given either as points, joined smoothly or by straight lines, or as keys with their own
 * tangents. Read takes the text through the parser and the codec, and hands over the issues
 * gathered in the context when a test asks for them. Faulty input must give no curve and exactly
 * one issue, with the path of the faulty part.
 */
#include "engine/template/CurveCodec.h"
#include "tests/support/TestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

std::optional<EaseCurve> Read(const std::string& text, std::vector<FieldIssue>* issues = nullptr) {
    const auto json = ParseJson(text);
    // EXPECT is used because the ASSERT macros cannot return from a function that has a value to
    // return.
    EXPECT_TRUE(json) << text;
    ReadContext ctx;
    auto curve = Codec<EaseCurve>::Decode(*json, ctx);
    if (issues) *issues = ctx.TakeIssues();
    return curve;
}

TEST(CurveCodecTest, PointsMakeASmoothOrStraightCurveAndKeysKeepTheirTangents) {
    // The points are out of time order on purpose: the result must equal a curve built from sorted
    // ones. The sample at 1.2 lies past the last point.
    const auto smooth = Read(R"({"points": [{"time": 1, "value": 1}, {"time": 0, "value": 0},
                                             {"time": 0.5, "value": 0.9}]})");
    ASSERT_TRUE(smooth);
    const EaseCurve expected = EaseCurve::Smooth({{0, 0}, {0.5f, 0.9f}, {1, 1}});
    for (const float t : {0.0f, 0.2f, 0.5f, 0.7f, 1.0f, 1.2f})
        EXPECT_EQ(smooth->Evaluate(t), expected.Evaluate(t)) << t;

    const auto straight = Read(R"({"points": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0.9},
                                               {"time": 1, "value": 1}], "smooth": false})");
    ASSERT_TRUE(straight);
    // Halfway from 0 to 0.9 is 0.45, and below, halfway from 0.9 to 1 is 0.95.
    EXPECT_FLOAT_EQ(straight->Evaluate(0.25f), 0.45f);
    EXPECT_FLOAT_EQ(straight->Evaluate(0.75f), 0.95f);

    const auto keys =
        Read(R"({"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 1}]})");
    ASSERT_TRUE(keys);
    ASSERT_EQ(keys->Keys().size(), 2u);
    EXPECT_EQ(keys->Keys()[0].outTangent, 2);
    // A tangent that is left out is 0.
    EXPECT_EQ(keys->Keys()[0].inTangent, 0);
    EXPECT_EQ(keys->Keys()[1].inTangent, 0);
    EXPECT_EQ(keys->Evaluate(1.5f), 1) << "held after the last key";
}

TEST(CurveCodecTest, AFaultyCurveIsOneClearErrorAndNoCurve) {
    struct Case {
        const char* json;
        const char* path;
        const char* says;
    };
    // An empty path means the curve itself. Giving both points and keys is refused, just like
    // giving neither, and "smooth" belongs to points alone, so beside keys it is an unknown
    // member.
    const Case cases[] = {
        {R"([0, 1])", "", "expected a curve"},
        {R"({})", "", "expected a curve"},
        {R"({"points": [{"time": 0, "value": 0}], "keys": [{"time": 0, "value": 0}]})", "",
         "expected a curve"},
        {R"({"points": []})", "points", "expected a list of at least one entry"},
        {R"({"points": [{"time": 0, "value": 0}, 3]})", "points[1]", "expected an object"},
        {R"({"points": [{"time": 0}]})", "points[0].value", "missing \"value\""},
        {R"({"points": [{"time": "0", "value": 0}]})", "points[0].time", "expected a number"},
        {R"({"points": [{"time": 0, "value": 0, "slope": 1}]})", "points[0]", "unknown member \"slope\""},
        {R"({"points": [{"time": 0, "value": 0}], "smooth": "yes"})", "smooth", "expected true or false"},
        {R"({"keys": [{"time": 0, "value": 0}], "smooth": true})", "", "unknown member \"smooth\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<FieldIssue> issues;
        EXPECT_FALSE(Read(c.json, &issues));
        // On failure this prints the second issue, if there is one, to show what was reported in
        // excess.
        ASSERT_EQ(issues.size(), 1u) << testing::PrintToString(issues.size() > 1 ? issues[1].Text() : "");
        EXPECT_EQ(issues[0].path, c.path);
        EXPECT_NE(issues[0].message.find(c.says), std::string::npos) << issues[0].message;
    }
}

}  // namespace
