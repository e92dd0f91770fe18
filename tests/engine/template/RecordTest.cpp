/*
 * Maps JSON objects onto C++ structs and back through the field sets the types declare. The
 * records namespace holds sample types covering enums, nested records, lists, maps, subtypes and a
 * value behind a getter and setter. The tests read text into a record, compare the returned
 * issues, and often write the record out again, because the written text reveals a change in any
 * declared member. A separate record at the end covers numbers that are clamped to bounds,
 * including bounds computed at read time.
 */
#include "engine/template/Record.h"
#include "tests/support/TestSupport.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace records {

enum class LimitType { Moves = 0, Time = 1 };
constexpr EnumMember<LimitType> LIMIT_TYPES[] = {{"Moves", LimitType::Moves}, {"Time", LimitType::Time}};
// The parameter is unnamed because its type alone picks the overload. Keeping the function in the
// enum's own namespace lets argument-dependent lookup find it from the engine's templates.
constexpr std::span<const EnumMember<LimitType>> EnumMembers(LimitType) { return LIMIT_TYPES; }

// The values are neither zero-based nor adjacent, so mistaking a position in the table for a value
// would show.
enum class Booster { Bomb = 2, Reset = 4 };
constexpr EnumMember<Booster> BOOSTERS[] = {{"Bomb", Booster::Bomb}, {"Reset", Booster::Reset}};
constexpr std::span<const EnumMember<Booster>> EnumMembers(Booster) { return BOOSTERS; }

struct Goal {
    int amount = 1;
    static const FieldSet<Goal>& Fields() {
        // A function-local static is built once, on the first call, which avoids depending on the
        // order in which globals are initialised.
        static const auto fields = FieldSet<Goal>().Add("amount", &Goal::amount);
        return fields;
    }
};

struct Tile {
    // The virtual destructor makes the type polymorphic, which the typeid and dynamic_cast checks
    // below rely on.
    virtual ~Tile() = default;
    int blocker = 0;
    static const FieldSet<Tile>& Fields() {
        static const auto fields = FieldSet<Tile>().Add("blocker", &Tile::blocker);
        return fields;
    }
    // Defined after BlockTile, because registering that subtype needs its complete type.
    static const SubtypeSet<Tile>& Subtypes();
};

struct BlockTile : Tile {
    LimitType kind = LimitType::Moves;
    static const FieldSet<BlockTile>& Fields() {
        // Inheriting first puts "blocker" ahead of "kind" in the written text, and the FULL text
        // expects that order.
        static const auto fields =
            FieldSet<BlockTile>().Inherit(Tile::Fields()).Add("kind", &BlockTile::kind);
        return fields;
    }
};

const SubtypeSet<Tile>& Tile::Subtypes() {
    // The base type is registered as well, so a plain tile is a valid entry. The names appear in
    // this order in the error for an unknown type.
    static const auto subtypes = SubtypeSet<Tile>().Add<Tile>("Kit.Tile").Add<BlockTile>("Kit.BlockTile");
    return subtypes;
}

// Every kind of field, each with a default that differs from a zero value.
class Level {
public:
    bool enabled = true;
    int count = 3;
    int64_t stamp = 1700000000000;
    float ratio = 0.5f;
    double cash = 0.25;
    std::string name = "first";
    Vec2 size{1280, 720};
    Vec3 offset{0, 150, 0};
    Color tint{0, 0, 0, 0.5f};
    LimitType mode = LimitType::Time;
    Goal goal;
    std::vector<int> levels{1, 2};
    std::vector<Goal> goals;
    std::map<Booster, int> boosters{{Booster::Bomb, 5}};
    std::map<std::string, bool> flags;
    // Held by pointer so that an entry can be a BlockTile without being sliced down to a Tile.
    std::vector<std::shared_ptr<Tile>> tiles;
    std::string note;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value * 1; }

    static const FieldSet<Level>& Fields() {
        // The order here is the order in which members are written, so moving a line changes the
        // output. Range applies to the field added just before it, here "ratio".
        static const auto fields = FieldSet<Level>()
                                       .Add("enabled", &Level::enabled)
                                       .Add("count", &Level::count)
                                       .Add("stamp", &Level::stamp)
                                       .Add("ratio", &Level::ratio)
                                       .Range(0, 1)
                                       .Add("cash", &Level::cash)
                                       .Add("name", &Level::name)
                                       .Add("size", &Level::size)
                                       .Add("offset", &Level::offset)
                                       .Add("tint", &Level::tint)
                                       .Add("mode", &Level::mode)
                                       .Add("goal", &Level::goal)
                                       .Add("levels", &Level::levels)
                                       .Add("goals", &Level::goals)
                                       .Add("boosters", &Level::boosters)
                                       .Add("flags", &Level::flags)
                                       .Add("tiles", &Level::tiles)
                                       .Add("speed", &Level::Speed, &Level::SetSpeed)
                                       .Add("note", &Level::note);
        return fields;
    }

private:
    // Private, so the field set reaches it through Speed and SetSpeed instead of a member pointer.
    float speed = 2;
};

}  // namespace records

namespace {

using records::Level;
using records::LimitType;

// Compared character by character after writing, so it has no spaces and follows the declaration
// order. The first tile has no "$type" and stands for the base type, while the second names its
// subtype.
const char* const FULL =
    R"({"enabled":false,"count":-7,"stamp":1773576000000,"ratio":0.05,"cash":12.5,)"
    R"("name":"二","size":[720,1280],"offset":[1,2,3],"tint":[1,0.5,0,1],"mode":"Moves",)"
    R"("goal":{"amount":4},"levels":[3],"goals":[{"amount":1},{"amount":2}],)"
    R"("boosters":{"Bomb":6,"Reset":1},"flags":{"a":true},)"
    R"("tiles":[{"blocker":1},{"$type":"Kit.BlockTile","blocker":0,"kind":"Time"}],"speed":3,"note":""})";

TEST(RecordTest, ReadsEveryKindAndWritesItBackInDeclarationOrder) {
    Level level;
    // The call returns the issues found, so an empty list means that everything was read.
    EXPECT_TRUE(ReadRecordText(FULL, level).empty());
    EXPECT_FALSE(level.enabled);
    EXPECT_EQ(level.count, -7);
    EXPECT_EQ(level.stamp, 1773576000000);
    EXPECT_FLOAT_EQ(level.ratio, 0.05f);
    EXPECT_EQ(level.name, "二");
    EXPECT_EQ(level.size, (Vec2{720, 1280}));
    EXPECT_EQ(level.tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(level.mode, LimitType::Moves);
    EXPECT_EQ(level.goal.amount, 4);
    ASSERT_EQ(level.goals.size(), 2u);
    EXPECT_EQ(level.goals[1].amount, 2);
    EXPECT_EQ(level.boosters.at(records::Booster::Reset), 1);
    ASSERT_EQ(level.tiles.size(), 2u);
    const records::Tile& first = *level.tiles[0];
    // On a reference to a polymorphic type, typeid gives the type of the real object, so this
    // proves that the entry is a plain Tile and not a subtype.
    EXPECT_EQ(typeid(first), typeid(records::Tile));
    auto* block = dynamic_cast<records::BlockTile*>(level.tiles[1].get());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->kind, LimitType::Time);
    EXPECT_FLOAT_EQ(level.Speed(), 3);
    // Floats come back as their shortest decimal (0.05, not 0.05000000074505806).
    EXPECT_EQ(WriteRecordText(level), FULL);
}

TEST(RecordTest, OmittedMembersKeepTheDefaults) {
    Level level;
    // An empty object for "goal" is valid and leaves its amount at 1, just as leaving the member
    // out would.
    EXPECT_TRUE(ReadRecordText(R"({"count":9,"goal":{}})", level).empty());
    EXPECT_EQ(level.count, 9);
    EXPECT_EQ(level.name, "first");
    EXPECT_EQ(level.tint, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(level.goal.amount, 1);
    EXPECT_EQ(level.levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(level.boosters.at(records::Booster::Bomb), 5);
    EXPECT_FLOAT_EQ(level.Speed(), 2);
}

TEST(RecordTest, ValuesThatDoNotFitAreErrorsNamingTheMemberAndKeepTheDefault) {
    struct Case {
        const char* member;
        const char* issue;
    };
    // Several numbers sit just beyond a type's reach: 4294967296 is 2^32 and would become 0 if cut
    // to 32 bits, 1e19 exceeds the int64 limit of about 9.22e18, and 1e39 exceeds the float limit
    // of about 3.4e38. Paths name the innermost faulty part, such as "levels[1]" or "goal.amount".
    const Case cases[] = {
        {R"("count":1.9)", R"(member "count": expected an integer, found 1.9)"},
        {R"("count":4294967296)",
         R"(member "count": expected an integer from -2147483648 to 2147483647, found 4294967296)"},
        {R"("count":"3")", R"(member "count": expected an integer, found "3")"},
        {R"("count":null)", R"(member "count": expected an integer, found null)"},
        {R"("stamp":1e19)",
         R"(member "stamp": expected an integer from -9223372036854775808 to 9223372036854775807, )"
         R"(found 1e+19)"},
        {R"("enabled":1)", R"(member "enabled": expected true or false, found 1)"},
        {R"("ratio":2)", R"(member "ratio": expected a value from 0 to 1, found 2)"},
        {R"("cash":"12")", R"(member "cash": expected a number, found "12")"},
        {R"("speed":1e39)", R"(member "speed": expected a number within the range of a float, found 1e+39)"},
        {R"("name":5)", R"(member "name": expected a string, found 5)"},
        {R"("size":[1])", R"(member "size": expected [x, y], found [1])"},
        {R"("offset":[1,2,"3"])", R"(member "offset": expected [x, y, z], found [1,2,"3"])"},
        {R"("tint":"red")",
         R"(member "tint": expected a colour as [r, g, b, a] with channels 0 to 1 or "RRGGBBAA", )"
         R"(found "red")"},
        {R"("tint":[1,2,0,1])",
         R"(member "tint": expected a colour as [r, g, b, a] with channels 0 to 1 or "RRGGBBAA", )"
         R"(found [1,2,0,1])"},
        {R"("mode":"Fast")", R"(member "mode": expected one of "Moves", "Time", found "Fast")"},
        {R"("mode":7)", R"(member "mode": expected one of "Moves", "Time", found 7)"},
        {R"("goal":[])", R"(member "goal": expected an object, found [])"},
        {R"("goal":{"amount":true})", R"(member "goal.amount": expected an integer, found true)"},
        {R"("levels":[1,"x",3])", R"(member "levels[1]": expected an integer, found "x")"},
        {R"("goals":[{"amount":1},5])", R"(member "goals[1]": expected an object, found 5)"},
        {R"("boosters":{"Rocket":1})",
         R"(member "boosters.Rocket": unknown key "Rocket": expected one of "Bomb", "Reset")"},
        {R"("flags":{"a":"yes"})", R"(member "flags.a": expected true or false, found "yes")"},
        {R"("tiles":[{"$type":"Kit.Stone"}])",
         R"(member "tiles[0].$type": expected one of "Kit.Tile", "Kit.BlockTile", found "Kit.Stone")"},
        {R"("tiles":[7])", R"(member "tiles[0]": expected an object, found 7)"},
    };
    // The text of an untouched record, against which each faulty read is compared.
    const std::string defaults = WriteRecordText(Level{});
    for (const Case& c : cases) {
        Level level;
        // The valid note follows the faulty member, so reading it proves that the error did not
        // stop the rest.
        const auto issues = ReadRecordText(std::string("{") + c.member + R"(,"note":"read"})", level);
        ASSERT_EQ(issues.size(), 1u) << c.member;
        EXPECT_EQ(issues[0].Text(), c.issue);
        EXPECT_EQ(level.note, "read") << "the other members are still read: " << c.member;
        // The note is put back to its empty default, so the whole record must now match the
        // defaults. For "levels":[1,"x",3] this means the list is still 1, 2: one bad entry
        // rejects the entire list, and the good entries are not kept.
        level.note.clear();
        EXPECT_EQ(WriteRecordText(level), defaults) << c.member;
    }
}

TEST(RecordTest, UndeclaredMembersAreIgnoredUnlessAskedFor) {
    const char* text =
        R"({"colour":1,"goal":{"amount":2,"extra":0},"tiles":[{"$type":"Kit.BlockTile","x":1}]})";
    Level level;
    // ReadRecordText passes over undeclared members at any depth without an issue.
    EXPECT_TRUE(ReadRecordText(text, level).empty());
    EXPECT_EQ(level.goal.amount, 2);

    std::vector<std::string> warnings;
    Level strict;
    // MapRecord takes parsed JSON and a list for warnings, which is how a caller asks to hear of
    // undeclared members.
    MapRecord(*ParseJson(text), strict, warnings);
    // The warnings from nested records come first, in the order of the declared fields, and the
    // record's own follow: "colour" is last although it stands first in the text.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{R"(unknown member "goal.extra")", R"(unknown member "tiles[0].x")",
                                        R"(unknown member "colour")"}));
}

TEST(RecordTest, TextThatIsNotAnObjectIsOneIssue) {
    Level level;
    auto issues = ReadRecordText("[1,2]", level);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].Text(), "expected an object, found [1,2]");
    issues = ReadRecordText("{\"count\":", level);
    ASSERT_EQ(issues.size(), 1u);
    // What follows the prefix is the parser's own message, so it is not compared.
    EXPECT_EQ(issues[0].Text().rfind("not JSON: ", 0), 0u);
    // Neither failed read may have changed the record.
    EXPECT_EQ(WriteRecordText(level), WriteRecordText(Level{}));
}

}  // namespace

namespace {

// A count that refuses what is below 0 and clamps what is above its bound, and a stamp whose
// bounds are asked for at each read.
struct Clamped {
    int count = 5;
    int64_t stamp = 0;
    // Static, so the lambda below needs no capture and the test can move the bound between two
    // reads.
    static inline double latest = 100;
    static const FieldSet<Clamped>& Fields() {
        // Range refuses and Clamp adjusts, and the range is the outer limit: -1 lies below both
        // and is an error, while 2147483647 lies within the range and is clamped to 10.
        static const auto fields = FieldSet<Clamped>()
                                       .Add("count", &Clamped::count)
                                       .Range(0, 2147483647)
                                       .Clamp(0, 10)
                                       .Add("stamp", &Clamped::stamp)
                                       .Clamp([] {
                                           // The pair copies the value of latest at the moment of
                                           // the call, so a later change shows at the next read.
                                           return std::pair{0.0, latest};
                                       });
        return fields;
    }
};

TEST(RecordTest, AClampedNumberReadsAsTheNearerBoundWithAClampedIssue) {
    struct Case {
        const char* json;
        int count;
        int64_t stamp;
        std::vector<FieldIssue> issues;
    };
    // The first case sits exactly on both upper bounds, which are inclusive and give no issue. A
    // clamped value is stored, so the count becomes 10, while a refused one leaves the default of
    // 5.
    const Case cases[] = {
        {R"({"count": 10, "stamp": 100})", 10, 100, {}},
        {R"({"count": 2147483647})",
         10,
         0,
         {{FieldIssue::Kind::Clamped, "count",
           "expected a value from 0 to 10, found 2147483647; clamped to 10"}}},
        {R"({"count": -1})",
         5,
         0,
         {{FieldIssue::Kind::Error, "count", "expected a value from 0 to 2147483647, found -1"}}},
        {R"({"stamp": -9223372036854775808})",
         5,
         0,
         {{FieldIssue::Kind::Clamped, "stamp",
           "expected a value from 0 to 100, found -9223372036854775808; clamped to 0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Clamped value;
        // Comparing whole issues checks the kind too, which tells a clamped value from an error.
        EXPECT_EQ(ReadRecordText(c.json, value), c.issues);
        EXPECT_EQ(value.count, c.count);
        EXPECT_EQ(value.stamp, c.stamp);
    }
    Clamped later;
    // The field set was already built during the loop above, so 400 passes only if the bounds are
    // computed at the read. A pair stored at that time would still clamp it to 100.
    Clamped::latest = 500;
    EXPECT_TRUE(ReadRecordText(R"({"stamp": 400})", later).empty()) << "the bounds are asked for again";
    EXPECT_EQ(later.stamp, 400);
}

}  // namespace
