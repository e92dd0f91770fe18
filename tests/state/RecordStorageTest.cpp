/*
 * Checks how a struct is kept as one JSON text under a key in the preference store and how it
 * comes back. Progress lists its members by name, ProgressModel holds one as its data, and
 * building the model through MakeModel loads the record, or stores the defaults, and runs OnInit.
 * The tests therefore put text in the store first, build the model next, and then compare its
 * data, the store and the log. The last test goes to RecordStorage directly, to follow a save and
 * the load after it.
 */
#include "engine/core/PreferenceStore.h"
#include "engine/core/Services.h"
#include "state/BaseModel.h"
#include "state/RecordStorage.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>

using Pim::RecordStorage;

namespace {

// A record of a newer version: `stage` was added after records were first stored.
struct Progress {
    // Non-zero defaults such as 1, 0.5 and 7 let a test tell a member that kept its default from
    // one that was zeroed on a failed read.
    int level = 1;
    int64_t stamp = 0;
    float ratio = 0.5f;
    double cash = 0;
    bool seen = false;
    std::string name = "first";
    std::vector<int> stars;
    int stage = 7;

    // Built once, on the first call, and then shared. The order of the Add calls is the member
    // order in the saved text, so moving one changes the exact string that the first test expects.
    static const engine::FieldSet<Progress>& Fields() {
        static const auto fields = engine::FieldSet<Progress>()
                                       .Add("level", &Progress::level)
                                       .Add("stamp", &Progress::stamp)
                                       .Add("ratio", &Progress::ratio)
                                       .Add("cash", &Progress::cash)
                                       .Add("seen", &Progress::seen)
                                       .Add("name", &Progress::name)
                                       .Add("stars", &Progress::stars)
                                       .Add("stage", &Progress::stage);
        return fields;
    }
};

class ProgressModel : public Pim::BaseModel<Progress> {
public:
    // Whether the record was in the store when OnInit ran.
    bool storedBeforeInit = false;

protected:
    // Protected, so that a model is made through the befriended MakeModel, which also loads the
    // record. The string is the store key that the tests below read and write.
    ProgressModel() : BaseModel("ProgressModel") {}
    // The key is sampled inside the hook because a check after construction could not show whether
    // the record was written before OnInit or after it.
    void OnInit() override { storedBeforeInit = engine::PreferenceStore::Instance().HasKey("ProgressModel"); }
    template <class M>
    friend std::unique_ptr<M> Pim::MakeModel();
};

using RecordStorageTest = testing_support::ModuleTest;

TEST_F(RecordStorageTest, AFirstRunWritesTheDefaultRecordBeforeOnInitInDeclarationOrder) {
    const auto model = Pim::MakeModel<ProgressModel>();
    EXPECT_TRUE(model->storedBeforeInit);
    // The whole text is compared, so member names, order and number forms all count: the integer
    // stamp is written 0, the double cash 0.0, and the empty list stays in as [].
    EXPECT_EQ(
        engine::PreferenceStore::Instance().GetString("ProgressModel"),
        R"({"level":1,"stamp":0,"ratio":0.5,"cash":0.0,"seen":false,"name":"first","stars":[],"stage":7})");
}

TEST_F(RecordStorageTest, AnOlderRecordLoadsWithTheNewerFieldAtItsDefaultAndUnknownMembersIgnored) {
    // "retired" is not in Fields and is skipped without a line. "stage" is not in the text, so it
    // reads as 7 from the member's initializer.
    engine::PreferenceStore::Instance().SetString("ProgressModel",
                                                  R"({"level":12,"retired":"x","name":"中文"})");
    // Clearing here leaves just the lines of the load for the emptiness check at the end.
    Log().Clear();
    const auto model = Pim::MakeModel<ProgressModel>();
    EXPECT_EQ(model->data.level, 12);
    EXPECT_EQ(model->data.name, "中文");
    EXPECT_EQ(model->data.stage, 7);
    EXPECT_TRUE(Log().Lines().empty());
}

// What malformed stored text gives: the error line, the defaults, and nothing else of the store touched.
TEST_F(RecordStorageTest, MalformedRecordsGiveAnErrorLineAndTheDefaultsAndTouchNothingElse) {
    // The brackets are never closed either, yet the expected line names the nesting, so the depth
    // limit must be met before the missing ends are reported as a parse error.
    std::string deep(200, '[');
    struct Case {
        const char* what;
        std::string text;
        std::string error;  // the start of the error line
        bool keptAside;     // the whole text could not be read
        int level;          // the level read
    };
    // Two kinds of damage. Where the whole text fails, nothing is taken from it: the truncated row
    // holds level 3 but reads 1. Where one member fails, the others still load: a ratio of 1e300
    // is past the largest float and keeps 0.5, while level reads 5. 4294967296 is 2 to the 32nd
    // and would wrap to 0 in a 32-bit int; the expected level is the default 1.
    const Case cases[] = {
        {"truncated", R"({"level": 3, "name": "fi)",
         "Stored record \"ProgressModel\" cannot be read ([json.exception.parse_error", true, 1},
        {"invalid UTF-8 in a string", "{\"name\": \"\xff\xfe\"}",
         "Stored record \"ProgressModel\" cannot be read ([json.exception.parse_error", true, 1},
        {"not an object", "[1, 2]", "Stored record \"ProgressModel\" cannot be read (not a JSON object)",
         true, 1},
        {"nested too deep", R"({"stars": )" + deep,
         "Stored record \"ProgressModel\" cannot be read (nested deeper", true, 1},
        {"too large", R"({"name": ")" + std::string(RecordStorage::MAX_RECORD_BYTES, 'x') + R"("})",
         "Stored record \"ProgressModel\" cannot be read (larger than", true, 1},
        {"a string for a number", R"({"level": "9"})", "Stored record \"ProgressModel\": member \"level\"",
         false, 1},
        {"a fraction for an integer", R"({"level": 1.9, "stage": 2})",
         "Stored record \"ProgressModel\": member \"level\"", false, 1},
        {"a number too large", R"({"level": 4294967296})",
         "Stored record \"ProgressModel\": member \"level\"", false, 1},
        {"a float out of range", R"({"level": 5, "ratio": 1e300})",
         "Stored record \"ProgressModel\": member \"ratio\"", false, 5},
        {"a list of the wrong things", R"({"level": 6, "stars": [1, "two"]})",
         "Stored record \"ProgressModel\": member \"stars", false, 6},
        // JSON's true is no number: a flag stored in a number's place reads as nothing, not 1.
        {"true for a float", R"({"level": 2, "ratio": true})",
         "Stored record \"ProgressModel\": member \"ratio\"", false, 2},
        {"false for a float", R"({"ratio": false})", "Stored record \"ProgressModel\": member \"ratio\"",
         false, 1},
        {"true for a double", R"({"level": 3, "cash": true})",
         "Stored record \"ProgressModel\": member \"cash\"", false, 3},
        {"a string for a float", R"({"ratio": "0.75"})", "Stored record \"ProgressModel\": member \"ratio\"",
         false, 1},
        {"a string for a double", R"({"level": 4, "cash": "12.5"})",
         "Stored record \"ProgressModel\": member \"cash\"", false, 4},
        {"an object for a float", R"({"ratio": {"value": 0.75}})",
         "Stored record \"ProgressModel\": member \"ratio\"", false, 1},
        {"an object for a double", R"({"cash": {"amount": 3}})",
         "Stored record \"ProgressModel\": member \"cash\"", false, 1},
        {"a list for a double", R"({"cash": [3]})", "Stored record \"ProgressModel\": member \"cash\"", false,
         1},
        {"null for a double", R"({"cash": null})", "Stored record \"ProgressModel\": member \"cash\"", false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The early rows leave a ".unreadable" copy behind and the later rows require that none
        // exists, so the store has to start empty for each row.
        engine::Services::ResetAll();
        Log().Clear();
        auto& store = engine::PreferenceStore::Instance();
        store.SetString("Other", "untouched");
        store.SetString("ProgressModel", c.text);
        // Drops anything logged while the store was filled, so that the single error counted below
        // comes from the load.
        Log().Clear();
        const auto model = Pim::MakeModel<ProgressModel>();
        EXPECT_EQ(model->data.level, c.level);
        // No row stores a usable ratio or cash, so both must hold their defaults whichever member
        // was at fault.
        EXPECT_EQ(model->data.ratio, 0.5f) << "the float keeps its default";
        EXPECT_EQ(model->data.cash, 0.0) << "the double keeps its default";
        const auto errors = Log().Texts(engine::LogLevel::Error);
        // Stops the test here on a wrong count, as the next line would otherwise index into an
        // empty list.
        ASSERT_EQ(errors.size(), 1u);
        // rfind from position 0 can match at the very start and nowhere else, which makes this a
        // prefix test. The rest of the line, such as the parser's own wording, is left open.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        EXPECT_EQ(store.GetString("Other"), "untouched");
        if (c.keptAside) {
            EXPECT_EQ(store.GetString("ProgressModel.unreadable"), c.text) << "the player's text is kept";
        } else {
            // One bad member does not condemn the record: no backup is made and the stored text
            // stays byte for byte, bad member included.
            EXPECT_FALSE(store.HasKey("ProgressModel.unreadable"));
            EXPECT_EQ(store.GetString("ProgressModel"), c.text)
                << "a readable record is not rewritten by loading";
        }
    }
}

// The first backup takes the plain ".unreadable" key. When that is taken, the next one adds a dash
// and the clock's time in milliseconds, so the older text survives.
TEST_F(RecordStorageTest, ASecondUnreadableRecordDoesNotReplaceTheFirstBackup) {
    auto& store = engine::PreferenceStore::Instance();
    store.SetString("ProgressModel", "{broken one");
    // The returned model is dropped at once; building it is enough to make the backup.
    Pim::MakeModel<ProgressModel>();
    store.SetString("ProgressModel", "{broken two");
    Pim::MakeModel<ProgressModel>();
    EXPECT_EQ(store.GetString("ProgressModel.unreadable"), "{broken one");
    EXPECT_EQ(store.GetString("ProgressModel.unreadable-" + std::to_string(testing_support::TEST_EPOCH_MS)),
              "{broken two");
}

// JSON text has to be valid UTF-8, so saving repairs the name instead of failing, and one warning
// tells of the loss.
TEST_F(RecordStorageTest, TextThatIsNotUtf8IsSavedWithTheBadBytesReplacedAndAWarning) {
    Progress progress;
    progress.name = "ok\xff\xfe";
    RecordStorage::Save("ProgressModel", progress);
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"Stored record \"ProgressModel\" holds text that is not UTF-8; it is "
                                       "saved with the bad bytes replaced"});
    // Its name starts as "first", so the comparison below cannot pass unless the load really set
    // it.
    Progress back;
    EXPECT_EQ(RecordStorage::Load("ProgressModel", back), RecordStorage::LoadResult::Loaded);
    // One replacement character stands for each bad byte: ff and fe give two, and the "ok" before
    // them is untouched.
    EXPECT_EQ(back.name, "ok\uFFFD\uFFFD");
}

}  // namespace
