/*
 * Checks PreferenceStore end to end, through its calls, its log lines and the files it leaves on
 * disk. Most tests follow one path: open the store in a temporary folder, write, close, open again
 * and compare, so that values come from the file and not from memory. Others put a broken or
 * foreign database in the folder first, or kill a writing process, then open the store and check
 * what it kept, moved aside or reported. The log is shared, so tests clear it just before the
 * calls whose messages they count. Tests that predict the name of a moved file must freeze the
 * wall clock before Open.
 */
#include "engine/core/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/WallClock.h"
#include "tests/engine/core/FaultyVfs.h"
#include "tests/support/TestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Forms the end of the name of a moved database, which here becomes ".corrupt-1700000000123".
constexpr int64_t FROZEN_MS = 1'700'000'000'123;

// Gives an empty string when the size cannot be read, for example because the file is missing. The
// damage test relies on this to tell that a case has no log file.
std::string ReadBytes(const fs::path& path) {
    std::error_code error;
    auto size = fs::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lets floats be compared bit by bit. With == the values 0.0f and -0.0f are equal, but their bits
// are 0x00000000 and 0x80000000, so a lost sign shows up.
uint32_t FloatBits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Gives each test an empty folder and a store that is not opened yet, so a test that never calls
// Open works in memory. Members are destroyed in reverse order, so store goes before the dir that
// holds its file.
class PreferenceStoreTest : public testing_support::ModuleTest {
protected:
    void TearDown() override {
        store.Close();
        ModuleTest::TearDown();
    }

    std::string Folder() const { return dir.Path().string(); }
    std::string DbPath() const { return (dir.Path() / PreferenceStore::FILE_NAME).string(); }

    // Closing first makes later reads depend on what reached the file. A failed ASSERT leaves just
    // this helper, and the calling test runs on.
    void Reopen() {
        store.Close();
        ASSERT_TRUE(store.Open(Folder()));
    }

    testing_support::TempDir dir;
    PreferenceStore store;
};

TEST_F(PreferenceStoreTest, ValuesOfEveryTypeRoundTripExactlyAndSurviveReopening) {
    // The values sit at the edges of each type: both ends of int, both zeros, the smallest
    // denormal and the infinities.
    const std::vector<int> ints = {0, 1, -1, 60, INT_MAX, INT_MIN};
    const std::vector<float> floats = {0.0f,     -0.0f,    0.05f,   -1.5f,
                                       FLT_MAX,  -FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
                                       INFINITY, -INFINITY};
    // The length 10 is given explicitly because a plain literal would end at the NUL, after "nul".
    // The long string is 1,048,576 bytes, far more than one database page.
    const std::vector<std::string> strings = {"",
                                              "中文测试：领取奖励",
                                              "emoji 😀 and ü",
                                              std::string("nul\0inside", 10),
                                              std::string(1 << 20, 'x'),
                                              "{\"coins\": 12, \"name\": \"O'Brien\"}"};
    ASSERT_TRUE(store.Open(Folder()));
    for (size_t i = 0; i < ints.size(); ++i) store.SetInt("int." + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) store.SetFloat("float." + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) store.SetString("string." + std::to_string(i), strings[i]);
    // Kept out of the list because NaN has many bit patterns; the check below asks just that it is
    // still a NaN.
    store.SetFloat("nan", NAN);

    // The first pass reads the store that was written, the second the reopened one. The defaults
    // 7, 7.0f and "default" are not among the stored values, so a lost entry cannot pass for a
    // kept one.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as written" : "after reopening");
        for (size_t i = 0; i < ints.size(); ++i)
            EXPECT_EQ(store.GetInt("int." + std::to_string(i), 7), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i)
            EXPECT_EQ(FloatBits(store.GetFloat("float." + std::to_string(i), 7.0f)), FloatBits(floats[i]))
                << i;
        for (size_t i = 0; i < strings.size(); ++i)
            EXPECT_EQ(store.GetString("string." + std::to_string(i), "default"), strings[i]) << i;
        EXPECT_TRUE(std::isnan(store.GetFloat("nan", 7.0f)));
        Reopen();
    }
    EXPECT_EQ(store.FilePath(), DbPath());
}

TEST_F(PreferenceStoreTest, ChineseKeysAndKeysOfSqlTextAreStoredLiterally) {
    const std::vector<std::string> keys = {
        "'; DROP TABLE prefs; --", "a' OR '1'='1", "\"",   "?1", "%s%n", "",
        "pim_language_key",        "语言",         "prefs"};
    ASSERT_TRUE(store.Open(Folder()));
    // Each value repeats its key and index, so the empty key holds "|5" and a value filed under
    // the wrong key is noticed.
    for (size_t i = 0; i < keys.size(); ++i) store.SetString(keys[i], keys[i] + "|" + std::to_string(i));
    Reopen();

    // std::string compares its chars as unsigned bytes, so the Chinese key sorts after the ASCII
    // ones, the same order Keys() has to give.
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(store.Keys(), sorted);
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store.GetString(keys[i]), keys[i] + "|" + std::to_string(i));
    // Both are the beginning of a stored key, so they would be found if a key were cut at a quote
    // or matched by prefix.
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("'"));
    EXPECT_TRUE(store.CheckIntegrity());
}

TEST_F(PreferenceStoreTest, AGetOfAnotherTypeGivesTheDefaultWithAWarning) {
    store.SetInt("n", 5);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "5");
    // The store has not been opened, and its first use in memory logs a line of its own; clearing
    // here leaves just the messages of the reads below.
    Log().Clear();
    EXPECT_EQ(store.GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("n", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_TRUE(Log().Contains(LogLevel::Warning,
                               "PreferenceStore: \"s\" is stored as string, not int; using the default"));
    // One warning for each of the four reads of the wrong type. The read of "missing" gives its
    // default silently.
    EXPECT_EQ(Log().Texts(LogLevel::Warning).size(), 4u);

    // A write replaces a value of any type.
    store.SetString("n", "now text");
    EXPECT_EQ(store.GetString("n"), "now text");
    EXPECT_EQ(store.GetInt("n", -1), -1);
}

TEST_F(PreferenceStoreTest, KeysAreListedInByteOrderAndDeletedOneByOneOrAll) {
    ASSERT_TRUE(store.Open(Folder()));
    store.SetInt("b", 1);
    store.SetString("中", "z");
    store.SetFloat("a", 0.5f);
    store.SetInt("B", 2);
    // Byte order puts "B" (0x42) before "a" (0x61) and "b" (0x62), with "中" last because its first
    // byte is 0xE4.
    EXPECT_EQ(store.Entries(),
              (std::vector<PreferenceEntry>{{"B", 2}, {"a", 0.5f}, {"b", 1}, {"中", std::string("z")}}));

    // The log stays untouched from here to the end of the test, so the last check also proves that
    // deleting an unknown key and reopening are silent.
    Log().Clear();
    store.DeleteKey("b");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("b", -1), -1);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"B", "a", "中"}));
    Reopen();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"B", "a", "中"}));

    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_FALSE(store.HasKey("a"));
    Reopen();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(Log().Lines().empty());
}

// A child process reports a number through a pipe once SetInt has returned for it, and the parent
// kills the child at a changing point. Whatever was reported must then be readable, in this round
// and in all later ones.
TEST_F(PreferenceStoreTest, EveryReportedWriteSurvivesAWriterKilledInALoop) {
    constexpr int ROUNDS = 20;
    std::map<int, int> lastReported;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The fixture's store is closed at this point in each round, so no open SQLite connection
        // is carried into the child, which SQLite does not allow to be used there.
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            PreferenceStore writer;
            // The child leaves with _exit, so it runs no destructors or exit handlers of the test
            // program it was copied from. The codes 2 and 3 appear in the status printed below.
            if (!writer.Open(Folder())) _exit(2);
            // The limit is far beyond the highest kill point, so a child that reaches the end was
            // not killed in time and fails the signal check.
            for (int i = 0; i < 1'000'000; ++i) {
                writer.SetInt("r" + std::to_string(round) + "." + std::to_string(i), i);
                // The report must follow SetInt, since it claims that the write is done. A write
                // this small to a pipe is atomic, so the parent never sees half a number.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
            }
            _exit(0);
        }
        // The parent must drop its copy of the write end. Otherwise the pipe would never report
        // its end after the child dies, and the draining loop below would block.
        close(fds[1]);
        // Vary the moment of the kill, so that it lands in different phases of a commit.
        const int killAfter = 3 + (round * 37) % 160;
        int last = -1;
        int reported = 0;
        while (read(fds[0], &reported, sizeof reported) == sizeof reported) {
            last = reported;
            // The kill point lies between 3 and 162. Round 0 stops at 3, and round 5 gives 185 %
            // 160 = 25, so it stops at 28.
            if (reported >= killAfter) break;
        }
        // The child keeps writing until the signal arrives, so the pipe may hold more reports than
        // were read so far. These count as promises too, which is why the pipe is drained after
        // the kill.
        kill(pid, SIGKILL);
        while (read(fds[0], &reported, sizeof reported) == sizeof reported) last = reported;
        close(fds[0]);
        int status = 0;
        // Waiting ensures that the writer is gone, along with its file locks, before the parent
        // opens the same database.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended early: " << status;
        ASSERT_GE(last, killAfter);
        lastReported[round] = last;

        ASSERT_TRUE(store.Open(Folder()));
        EXPECT_TRUE(store.CheckIntegrity());
        // Goes through the keys of earlier rounds as well, so a recovery that loses older data is
        // caught, not just one that loses the latest writes.
        for (const auto& [r, count] : lastReported)
            for (int i = 0; i <= count; ++i)
                ASSERT_EQ(store.GetInt("r" + std::to_string(r) + "." + std::to_string(i), -1), i)
                    << r << "." << i;
        store.Close();
    }
}

// Writes a store of some 25 pages into folder and closes it.
void FillStore(const fs::path& folder) {
    PreferenceStore filler;
    ASSERT_TRUE(filler.Open(folder.string()));
    // 200 values of 500 bytes make 100,000 bytes, enough that pages 2 and 3 exist and can be
    // overwritten by a damage case.
    for (int i = 0; i < 200; ++i) filler.SetString("k" + std::to_string(i), std::string(500, 'v'));
}

// Runs sql on the database at db, creating it if missing.
void MakeDatabase(const fs::path& db, const char* sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    // EXPECT lets the function run on to sqlite3_close after a failure, where ASSERT would return
    // and leave the connection open.
    EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    sqlite3_close(raw);
}

// Each case damages the database file in its own way before the store opens it.
struct Damage {
    const char* name;
    // The start of the reason expected inside the parentheses of the log line. It may stop early,
    // as "quick_check: Page 2: " does, because the test compares it as a prefix.
    const char* cause;
    // Gets the path of the database inside an existing, empty folder.
    std::function<void(const fs::path& db)> apply;
};

// In the first four cases the file itself is unusable. In the other five SQLite can read it, but
// its tables are not exactly those of the store.
const Damage DAMAGES[] = {
    {"garbage bytes", "file is not a database",
     [](const fs::path& db) {
         WriteBytes(db, std::string(4096, '\x5a') + "not a database");
         // A made-up log beside the database, so that the test can see whether it moves along
         // under the new name.
         WriteBytes(db.string() + "-wal", "stale log");
     }},
    {"a directory in its place", "unable to open database file",
     [](const fs::path& db) { fs::create_directory(db); }},
    {"a truncated database", "database disk image is malformed",
     [](const fs::path& db) {
         FillStore(db.parent_path());
         // An SQLite file starts with a 100-byte header, so this keeps the header and cuts off the
         // rest of the first page.
         fs::resize_file(db, 100);
     }},
    {"overwritten pages", "quick_check: Page 2: ",
     [](const fs::path& db) {
         FillStore(db.parent_path());
         std::string bytes = ReadBytes(db);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Skips the first 4096 bytes, page 1 with the header and the schema, and overwrites bytes
         // 4096 to 12287, pages 2 and 3. The file still looks like a database, and the damage is
         // found by the integrity check.
         std::memset(bytes.data() + 4096, 0x37, size_t{2} * 4096);
         WriteBytes(db, bytes);
     }},
    {"a table of another layout", "table prefs has no column named key",
     [](const fs::path& db) {
         sqlite3* raw = nullptr;
         ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(raw, "CREATE TABLE prefs (name, data)", nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(raw);
     }},
    {"another program's database", "it holds the table \"accounts\", which is not ours",
     [](const fs::path& db) {
         MakeDatabase(db, "CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT)");
     }},
    {"our table beside another", "it holds the table \"extra\", which is not ours",
     [](const fs::path& db) {
         // The store's own table is complete here; the additional table alone is enough for the
         // file to be refused.
         FillStore(db.parent_path());
         MakeDatabase(db, "CREATE TABLE extra (a)");
     }},
    {"a prefs table with a column of its own", "table prefs has a column \"owner\", which is not ours",
     [](const fs::path& db) {
         MakeDatabase(db,
                      "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value, owner)");
     }},
    {"a prefs table keyed otherwise", "column key of table prefs is declared otherwise",
     [](const fs::path& db) {
         // Has the right column names, but key is not the primary key.
         MakeDatabase(db, "CREATE TABLE prefs (key TEXT NOT NULL, kind TEXT NOT NULL, value)");
     }},
};

TEST_F(PreferenceStoreTest, ADamagedDatabaseIsMovedAsideWithItsLogAndAFreshStoreStarts) {
    WallClock::Set(FROZEN_MS);
    for (const auto& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        std::error_code ignored;
        // Clears the previous case, including its moved file. The clock stands still, so a
        // leftover would already occupy the expected name.
        fs::remove_all(dir.Path(), ignored);
        fs::create_directories(dir.Path());
        damage.apply(DbPath());
        // Must be read before Open, which moves the log away.
        const std::string staleLog = ReadBytes(DbPath() + "-wal");
        const std::string aside = DbPath() + ".corrupt-" + std::to_string(FROZEN_MS);

        Log().Clear();
        ASSERT_TRUE(store.Open(Folder()));
        auto errors = Log().Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string prefix = "PreferenceStore: cannot use " + DbPath() + " (" + damage.cause;
        EXPECT_EQ(errors[0].substr(0, prefix.size()), prefix);
        EXPECT_NE(errors[0].find("); moved it aside to " + aside + " and started a fresh store"),
                  std::string::npos)
            << errors[0];
        EXPECT_TRUE(fs::exists(aside));
        if (!staleLog.empty()) {
            EXPECT_EQ(ReadBytes(aside + "-wal"), staleLog);
        }

        store.SetInt("fresh", 1);
        Reopen();
        // "fresh" as the sole key shows that nothing from the damaged file was carried over.
        EXPECT_EQ(store.Keys(), std::vector<std::string>{"fresh"});
        EXPECT_TRUE(store.CheckIntegrity());
        // Closes the file before the next case deletes the folder under it.
        store.Close();
    }
}

TEST_F(PreferenceStoreTest, WhenNoFreshStoreCanBeStartedTheLogSaysSoAfterTheMove) {
    WallClock::Set(FROZEN_MS);
    const std::string garbage(4096, '\x5a');
    const std::string aside = DbPath() + ".corrupt-" + std::to_string(FROZEN_MS);
    WriteBytes(DbPath(), garbage);
    // Makes chosen SQLite file calls fail. It affects a store that is opened with its NAME, so the
    // last Open of this test goes around it.
    testing_support::FaultyVfs vfs;
    // The damaged file opens; the fresh one meets a full disk.
    vfs.Fail(testing_support::FaultyVfs::Call::Open, SQLITE_FULL, 1, SQLITE_OPEN_MAIN_DB);

    Log().Clear();
    EXPECT_FALSE(store.Open(Folder(), testing_support::FaultyVfs::NAME));
    // Compares the whole list, so the move and the failed start must be told in one message and
    // not in two.
    EXPECT_EQ(Log().Texts(LogLevel::Error),
              std::vector<std::string>{"PreferenceStore: cannot use " + DbPath() +
                                       " (file is not a database); moved it aside to " + aside +
                                       ", then could not start a fresh store (database or disk is full); "
                                       "preferences are kept in memory only for this run"});
    EXPECT_EQ(vfs.Failures(), 1);
    // An empty path is how the store shows that it works in memory.
    EXPECT_EQ(store.FilePath(), "");
    EXPECT_EQ(ReadBytes(aside), garbage);
    store.SetInt("k", 1);
    EXPECT_EQ(store.GetInt("k"), 1);

    vfs.Heal();
    Log().Clear();
    ASSERT_TRUE(store.Open(Folder()));
    // The value set while in memory is not carried into the file opened later.
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(Log().Lines().empty());
    EXPECT_EQ(ReadBytes(aside), garbage);
}

TEST_F(PreferenceStoreTest, AnEmptyDatabaseIsOursAndGetsOurTable) {
    // None of these files holds a table, so each must be taken over in place and not moved aside
    // as foreign.
    const std::vector<std::pair<const char*, std::function<void(const fs::path& db)>>> empties = {
        {"an empty file", [](const fs::path& db) { WriteBytes(db, ""); }},
        {"a database without tables", [](const fs::path& db) { MakeDatabase(db, "VACUUM"); }},
        {"a database whose only table is gone",
         [](const fs::path& db) { MakeDatabase(db, "CREATE TABLE t (a); DROP TABLE t"); }},
    };
    for (const auto& [name, make] : empties) {
        SCOPED_TRACE(name);
        std::error_code ignored;
        fs::remove(DbPath(), ignored);
        make(DbPath());
        // Without a file on disk the case would merely repeat the start of a new store.
        ASSERT_TRUE(fs::exists(DbPath()));
        Log().Clear();
        ASSERT_TRUE(store.Open(Folder()));
        store.SetInt("k", 1);
        Reopen();
        EXPECT_EQ(store.GetInt("k"), 1);
        // Covers both the first Open and the reopening: taking over an empty database is not worth
        // a message.
        EXPECT_TRUE(Log().Lines().empty());
        store.Close();
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos)
                << entry.path().filename();
    }
}

// Both files would get the same name because the clock is frozen. The second gets "-2" added, so
// the first is not overwritten.
TEST_F(PreferenceStoreTest, ASecondDamagedFileInTheSameMillisecondKeepsTheFirstOneAside) {
    WallClock::Set(FROZEN_MS);
    const std::string aside = DbPath() + ".corrupt-" + std::to_string(FROZEN_MS);
    WriteBytes(DbPath(), std::string(2048, 'a'));
    ASSERT_TRUE(store.Open(Folder()));
    store.Close();
    WriteBytes(DbPath(), std::string(2048, 'b'));
    ASSERT_TRUE(store.Open(Folder()));
    EXPECT_EQ(ReadBytes(aside), std::string(2048, 'a'));
    EXPECT_EQ(ReadBytes(aside + "-2"), std::string(2048, 'b'));
}

TEST_F(PreferenceStoreTest, ValuesThatDoNotFitTheirKindAreIgnoredWithAnError) {
    ASSERT_TRUE(store.Open(Folder()));
    store.SetInt("good", 3);
    // The rows below are written with SQLite directly, since the store's setters could not produce
    // them; the store lets go of the file first.
    store.Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "INSERT INTO prefs VALUES ('text as int', 'int', 'x'), ('wide', 'int', 4294967296), "
                     "('huge', 'float', 1e300), ('odd kind', 'bool', 1)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);

    ASSERT_TRUE(store.Open(Folder()));
    // Seven errors are expected from here on: one for each of the three reads, and one for each of
    // the four bad rows that Entries() skips. The value 4294967296 is 2^32, which would turn into
    // 0 if cut to 32 bits, and 1e300 is beyond the largest float.
    Log().Clear();
    EXPECT_EQ(store.GetInt("text as int", -1), -1);
    EXPECT_EQ(store.GetInt("wide", -1), -1);
    EXPECT_EQ(store.GetFloat("huge", -1.0f), -1.0f);
    EXPECT_TRUE(Log().Contains(
        LogLevel::Error, "PreferenceStore: \"wide\" holds an unreadable value of kind \"int\"; ignoring it"));
    EXPECT_EQ(store.Entries(), (std::vector<PreferenceEntry>{{"good", 3}}));
    EXPECT_EQ(Log().Texts(LogLevel::Error).size(), 7u);
}

TEST_F(PreferenceStoreTest, SaveLeavesEveryWriteInTheMainFile) {
    ASSERT_TRUE(store.Open(Folder()));
    for (int i = 0; i < 50; ++i) store.SetInt("k" + std::to_string(i), i);
    store.Save();
    // Copy the main file alone, as if the log had been lost.
    const fs::path copy = dir.Path() / "copy";
    fs::create_directory(copy);
    // The -wal file is left behind on purpose, so a write that Save had not moved into the main
    // file would be missing from the copy.
    fs::copy_file(DbPath(), copy / PreferenceStore::FILE_NAME);

    PreferenceStore copied;
    ASSERT_TRUE(copied.Open(copy.string()));
    EXPECT_EQ(copied.Keys().size(), 50u);
    EXPECT_EQ(copied.GetInt("k49"), 49);
}

TEST_F(PreferenceStoreTest, AnUnusableFolderFallsBackToMemoryWithAnError) {
    // A plain file stands where a parent folder is needed, so the data folder below it cannot be
    // created.
    const fs::path file = dir.Path() / "plain-file";
    WriteBytes(file, "x");
    Log().Clear();
    EXPECT_FALSE(store.Open((file / "data").string()));
    ASSERT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
    const std::string error = Log().Texts(LogLevel::Error)[0];
    // rfind with position 0 can match at the start alone, so this tests for a prefix.
    EXPECT_EQ(error.rfind("PreferenceStore: cannot create the data folder " + (file / "data").string(), 0),
              0u)
        << error;
    EXPECT_NE(error.find("; preferences are kept in memory only"), std::string::npos) << error;

    EXPECT_EQ(store.FilePath(), "");
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k"), "v");
    // An empty folder name is refused as well.
    EXPECT_FALSE(store.Open(""));
}

TEST_F(PreferenceStoreTest, TheProcessStoreStartsInMemoryAndAResetClosesItsFile) {
    auto& shared = PreferenceStore::Instance();
    EXPECT_EQ(&shared, &PreferenceStore::Instance());
    Log().Clear();
    shared.SetInt("before open", 1);
    EXPECT_EQ(shared.GetInt("before open"), 1);
    // Two calls were made before any Open, but the notice appears once.
    EXPECT_EQ(Log().Texts(LogLevel::Info),
              std::vector<std::string>{
                  "PreferenceStore: no data folder opened; preferences are kept in memory only"});
    ASSERT_TRUE(shared.Open(Folder()));
    // Opening a file replaces the contents held in memory; it does not merge them into the file.
    EXPECT_FALSE(shared.HasKey("before open"));
    shared.SetInt("opened", 2);

    // After the reset the same object is back to an empty store in memory. The file keeps its
    // data, as opening it again shows.
    Services::ResetAll();
    EXPECT_EQ(shared.FilePath(), "");
    EXPECT_FALSE(shared.HasKey("opened"));
    ASSERT_TRUE(shared.Open(Folder()));
    EXPECT_EQ(shared.GetInt("opened"), 2);
}

}  // namespace
}  // namespace engine
