/*
 * Checks ParseJson against the JSON library's own parser, and JsonObjectBuilder against the
 * library's operator[]. Both parsers' results become one string, a typed dump or "error: " plus
 * the message, so one equality covers values, number types, member order and error text. The
 * nesting limit is ParseJson's own, so its messages are written out here. The last two tests parse
 * objects of 200000 and 30000 members and recompute the key expected at each position.
 */
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The tree with the type of every number spelled out, since Json's == treats 1, 1u and 1.0 alike.
std::string Typed(const Json& json) {
    // The prefix marks the stored type: 1, -1 and 1.0 come out as u1, i-1 and f1.0. Strings,
    // booleans and null need none, since dump() already tells them apart.
    switch (json.type()) {
        case Json::value_t::object: {
            std::string out = "{";
            // Members are written in iteration order, so equal members in a different order give
            // different strings.
            for (auto it = json.begin(); it != json.end(); ++it)
                out += Json(it.key()).dump() + ":" + Typed(it.value()) + ",";
            return out + "}";
        }
        case Json::value_t::array: {
            std::string out = "[";
            for (const Json& item : json) out += Typed(item) + ",";
            return out + "]";
        }
        case Json::value_t::number_integer: return "i" + json.dump();
        case Json::value_t::number_unsigned: return "u" + json.dump();
        case Json::value_t::number_float: return "f" + json.dump();
        default: return json.dump();
    }
}

// What the library's own parser makes of text: the typed tree, or its error message.
std::string Reference(const std::string& text) {
    // The common base class is caught because the library reports a number too large for a double,
    // such as 1e400, as out_of_range and not as parse_error.
    try {
        return Typed(Json::parse(text));
    } catch (const Json::exception& e) {
        return std::string("error: ") + e.what();
    }
}

// Puts ParseJson's outcome in the same form as Reference, with the same prefix, so that the two
// strings can be compared directly.
std::string Parsed(const std::string& text) {
    std::string error;
    auto json = ParseJson(text, &error);
    return json ? Typed(*json) : "error: " + error;
}

// An object of count members "k0", "k1", ... whose values are their numbers, then the extra text.
std::string NumberedObject(int count, const std::string& extra = "") {
    // The extra text goes in just before the closing brace and must bring its own leading comma:
    // NumberedObject(2, ",\"k0\":5") gives {"k0":0,"k1":1,"k0":5}.
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + extra + "}";
}

TEST(JsonParseTest, BuildsTheTreeTheLibraryParserBuilds) {
    // The long numbers sit on the edges of the 64-bit types: 18446744073709551615 still fits an
    // unsigned integer and one more becomes a float, just as one below -9223372036854775808 does.
    const std::vector<std::string> documents = {
        "{}",
        "[]",
        "  {\"b\" : [1, {}, []], \"a\" : {\"d\": null, \"c\": true}}  ",
        R"([0, -0, 1, -1, 1.0, -0.0, 0.1, 1e5, 1E-3, 18446744073709551615, 18446744073709551616,
            9223372036854775807, -9223372036854775808, -9223372036854775809])",
        R"({"text": "a\"b\\c\/d\u00e9\ud83d\ude00\n", "": "empty key", "\u0041": "escaped key"})",
        "42",
        "\"top-level string\"",
        "null",
        // A repeated key keeps its first place and takes the last value, whatever the types.
        R"({"a": 1, "b": 2, "a": 3})",
        R"({"a": [1], "b": {"x": 1}, "a": {"y": 2}, "b": [3], "c": 4, "a": null})",
        R"([{"k": 1, "k": {"k": 2, "k": 3}}, {"k": [], "k": [1]}])",
        // The same in objects large enough to be indexed.
        NumberedObject(300, R"(,"k7":"again","k299":{"deep":{"k1":1,"k1":2}},"new":1,"k0":[0],"new":2)"),
        "[" + NumberedObject(20, ",\"k19\":-1") + "," + NumberedObject(9, ",\"k8\":-1,\"k0\":-1") + "]",
    };
    for (const std::string& text : documents) EXPECT_EQ(Parsed(text), Reference(text)) << text;

    // This expectation does not go through Reference, so it fixes the outcome for a repeated key
    // by itself: a stays ahead of b and holds the object.
    auto repeated = ParseJson(R"({"a": 1, "b": 2, "a": {"c": 3}})");
    ASSERT_TRUE(repeated);
    EXPECT_EQ(DumpJson(*repeated), R"({"a":{"c":3},"b":2})");
}

TEST(JsonParseTest, RefusesMalformedTextWithTheLibraryMessage) {
    // The last three texts break late, after many good members: a repeated key without a value, an
    // object cut off in the middle, and a trailing comma in the second object of an array.
    const std::vector<std::string> documents = {
        "",
        "   ",
        "{\"a\":",
        "{\"a\" 1}",
        "{\"a\":1,}",
        "[1 2]",
        "[1,]",
        "{} x",
        "{}{}",
        "1e400",
        "-1e400",
        "01",
        "\"unterminated",
        "\"bad \xff byte\"",
        "{\"bad \xff key\":1}",
        "[\"\\ud800\"]",
        "{1:2}",
        "tru",
        "[1, /* comment */ 2]",
        NumberedObject(500, ",\"k3\""),
        NumberedObject(500).substr(0, 2000),
        "[" + NumberedObject(50) + "," + NumberedObject(50, ",") + "]",
    };
    for (const std::string& text : documents) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error)) << text;
        // If the library accepted the text, Reference would return a tree without the prefix and
        // this would fail too.
        EXPECT_EQ("error: " + error, Reference(text)) << text;
        // The error argument may be left out, and the text must be refused all the same.
        EXPECT_FALSE(ParseJson(text)) << text;
    }
}

TEST(JsonParseTest, RefusesDocumentsNestedBeyondTheLimit) {
    // Objects and arrays alternate from the outside in, and the second loop closes them in
    // reverse. Depth 3 gives {"a":[{"a":1}]}, so both kinds of bracket count as a level.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += i % 2 ? "[" : "{\"a\":";
        text += "1";
        for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "]" : "}";
        return text;
    };
    std::string error;
    auto deepest = ParseJson(nested(MAX_JSON_DEPTH), &error);
    ASSERT_TRUE(deepest) << error;
    EXPECT_EQ(Typed(*deepest), Reference(nested(MAX_JSON_DEPTH)));

    EXPECT_FALSE(ParseJson(nested(MAX_JSON_DEPTH + 1), &error));
    // The number is written out, so a change of MAX_JSON_DEPTH has to be made here as well.
    EXPECT_EQ(error, "nested deeper than 64 levels");
    EXPECT_TRUE(ParseJson(nested(3), nullptr, 3));
    EXPECT_FALSE(ParseJson(nested(4), &error, 3));
    EXPECT_EQ(error, "nested deeper than 3 levels");
    // The depth is counted before parsing, so a malformed text that is too deep says so.
    EXPECT_FALSE(ParseJson(std::string(65, '[') + "x", &error));
    EXPECT_EQ(error, "nested deeper than 64 levels");
}

TEST(JsonObjectBuilderTest, BuildsWhatJsonsOperatorBracketsBuild) {
    // Keys that come back while the object is small and again once it is large.
    std::vector<std::string> keys;
    // Every seventh key is built from i / 3: i = 6 gives k2 and i = 27 gives k9, both already
    // present by then.
    for (int i = 0; i < 300; ++i) {
        keys.emplace_back("k");
        keys.back() += std::to_string(i % 7 == 6 ? i / 3 : i);
    }
    // Puts a second k1 right after k3, when the object has only four members; the k0 added at the
    // end repeats the very first key.
    keys.insert(keys.begin() + 4, "k1");
    keys.push_back("k0");

    Json expected = Json::object();
    JsonObjectBuilder builder;
    for (size_t i = 0; i < keys.size(); ++i) {
        // The value is the position in keys, so the result shows which of several writes to a key
        // came last.
        expected[keys[i]] = i;
        builder[keys[i]] = i;
    }
    EXPECT_EQ(Typed(builder.Build()), Typed(expected));

    // Build hands over the object and leaves the builder empty, so the lines below can start a new
    // one with it.
    EXPECT_EQ(builder.Build(), Json::object());
    builder["b"] = 1;
    builder["a"] = 2;
    builder["b"] = Json::array();
    EXPECT_EQ(DumpJson(builder.Build()), R"({"b":[],"a":2})");
}

// Keys in a scrambled order, so that text order differs from sorted order.
std::string ScrambledKey(int i, int count) { return std::string("m") + std::to_string((i * 7919L) % count); }

TEST(JsonParseTest, LargeObjectsKeepEveryMemberInTextOrder) {
    // 7919 is a prime that does not divide COUNT, so the scrambled keys are all different, which
    // the size check below relies on. Position 1 gives m7919, and position 26 gives m5894, since
    // 205894 wraps around at 200000.
    constexpr int COUNT = 200000;
    std::string text = "{";
    for (int i = 0; i < COUNT; ++i)
        text += (i ? ",\"" : "\"") + ScrambledKey(i, COUNT) + "\":" + std::to_string(i);
    text += "}";

    std::string error;
    auto json = ParseJson(text, &error);
    ASSERT_TRUE(json) << error;
    ASSERT_TRUE(json->is_object());
    ASSERT_EQ(json->size(), static_cast<size_t>(COUNT));
    int i = 0;
    for (auto it = json->begin(); it != json->end(); ++it, ++i) {
        // ASSERT stops at the first misplaced member; EXPECT could print a failure for each of the
        // 200000.
        ASSERT_EQ(it.key(), ScrambledKey(i, COUNT));
        ASSERT_EQ(it.value(), i);
    }
    // Lookup by key must work as well as iteration, here for the member added last.
    EXPECT_EQ(json->at(ScrambledKey(COUNT - 1, COUNT)), COUNT - 1);
}

TEST(JsonParseTest, LargeObjectsNestedInObjectsAndArraysKeepTheirOrder) {
    constexpr int COUNT = 30000;
    // The salt shifts the starting point, so all tables have the same keys in different orders:
    // they begin with m7919, m15838, m23757 and m1676. Tables swapped with each other would
    // therefore be noticed.
    auto table = [](int salt) {
        std::string text = "{";
        for (int i = 0; i < COUNT; ++i)
            text +=
                (i ? ",\"" : "\"") + ScrambledKey(i + salt, COUNT) + "\":{\"n\":" + std::to_string(i) + "}";
        return text + "}";
    };
    const std::string text = "{\"tables\":[" + table(1) + "," + table(2) + "],\"byName\":{\"x\":" + table(3) +
                             ",\"y\":" + table(4) + "}}";

    std::string error;
    auto json = ParseJson(text, &error);
    ASSERT_TRUE(json) << error;
    // The pointers lead into the parsed tree, so json must stay alive and unchanged while the loop
    // below runs.
    const std::vector<std::pair<const Json*, int>> tables = {{&json->at("tables")[0], 1},
                                                             {&json->at("tables")[1], 2},
                                                             {&json->at("byName").at("x"), 3},
                                                             {&json->at("byName").at("y"), 4}};
    for (const auto& [parsed, salt] : tables) {
        ASSERT_EQ(parsed->size(), static_cast<size_t>(COUNT)) << salt;
        int i = 0;
        for (auto it = parsed->begin(); it != parsed->end(); ++it, ++i) {
            ASSERT_EQ(it.key(), ScrambledKey(i + salt, COUNT)) << salt;
            ASSERT_EQ(it.value().at("n"), i) << salt;
        }
    }
}

}  // namespace
