#include <fcntl.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "tests/engine/core/FaultyVfs.h"
#include "tests/support/TestSupport.h"

// A file the store cannot open for a reason that is not damage (rights, descriptors, disk, device,
// a lock held elsewhere) stays where it is with every byte, and the next start finds every value.

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::FaultyVfs;

// The user and group that own nothing.
constexpr uid_t NOBODY = 65534;
// The exit status of a child that could not become NOBODY.
constexpr int CANNOT_DROP_RIGHTS = 4;

// A folder everyone may enter and list, and only its owner change.
constexpr fs::perms OPEN_FOLDER = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec;

// Every file of a folder with its bytes.
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot(const fs::path& folder) {
    Snapshot files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// What differs between two snapshots, one file a line; empty when nothing does.
std::string Changes(const Snapshot& before, const Snapshot& after) {
    std::string changes;
    for (const auto& [name, bytes] : before) {
        auto it = after.find(name);
        if (it == after.end()) changes += name + " is gone\n";
        else if (it->second != bytes) changes += name + " changed\n";
    }
    for (const auto& [name, bytes] : after)
        if (before.count(name) == 0) changes += name + " appeared\n";
    return changes;
}

void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << sql << ": " << message;
    sqlite3_free(message);
}

// Switches the store's file back to a rollback journal, so that the store writes to it while opening.
void UseRollbackJournal(const fs::path& db) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    Exec(raw, "PRAGMA journal_mode = DELETE");
    sqlite3_close(raw);
}

// The player's state that every case must find again, in key order.
const std::vector<PreferenceEntry> VALUES = {
    {"coins", 1250}, {"name", std::string("Pim")}, {"volume", 0.75f}};

// What a child process saw of its own Open.
struct ChildReport {
    int status = -1;
    std::string text;
};

class PreferenceStoreOpenFailureTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // An unprivileged child must be able to reach the folder.
        fs::permissions(dir.Path(), OPEN_FOLDER);
        fs::create_directory(Folder());
        fs::permissions(Folder(), OPEN_FOLDER);
    }

    void TearDown() override {
        store.Close();
        sqlite3_enable_shared_cache(0);
        std::error_code ignored;
        fs::permissions(Folder(), fs::perms::owner_all, ignored);
        ModuleTest::TearDown();
    }

    fs::path Folder() const { return dir.Path() / "data"; }
    std::string DbPath() const { return (Folder() / PreferenceStore::FILE_NAME).string(); }

    void WriteValues() {
        PreferenceStore writer;
        ASSERT_TRUE(writer.Open(Folder().string()));
        for (const auto& entry : VALUES) {
            if (auto* i = std::get_if<int>(&entry.value)) writer.SetInt(entry.key, *i);
            if (auto* f = std::get_if<float>(&entry.value)) writer.SetFloat(entry.key, *f);
            if (auto* s = std::get_if<std::string>(&entry.value)) writer.SetString(entry.key, *s);
        }
    }

    // The error line of an Open that left the file alone.
    std::string LeftAlone(const std::string& cause) const {
        return "PreferenceStore: cannot open " + DbPath() + " (" + cause +
               "); the file is left as it is for the next start; preferences are kept in memory only for "
               "this run";
    }

    // Opens the store in a forked child, after prepare has run there; the report lists whether Open
    // succeeded, the path in use, whether a write reads back, and the error lines, one a line.
    ChildReport OpenInChild(const std::function<void()>& prepare) {
        int fds[2];
        if (pipe(fds) != 0) return {};
        pid_t pid = fork();
        if (pid < 0) return {};
        if (pid == 0) {
            close(fds[0]);
            prepare();
            Log().Clear();
            PreferenceStore child;
            bool opened = child.Open(Folder().string());
            child.SetInt("probe", 7);
            std::string text = std::string(opened ? "opened" : "in memory") + " path=" + child.FilePath() +
                               " probe=" + std::to_string(child.GetInt("probe", -1)) + "\n";
            for (const auto& line : Log().Texts(LogLevel::Error)) text += line + "\n";
            size_t done = 0;
            while (done < text.size()) {
                ssize_t n = write(fds[1], text.data() + done, text.size() - done);
                if (n <= 0) _exit(3);
                done += static_cast<size_t>(n);
            }
            _exit(0);
        }
        close(fds[1]);
        ChildReport report;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
            report.text.append(buffer, static_cast<size_t>(n));
        close(fds[0]);
        waitpid(pid, &report.status, 0);
        return report;
    }

    // Expects the folder as it was, nothing moved aside, and a normal open to find every value.
    void ExpectKept(const Snapshot& before) {
        EXPECT_EQ(Changes(before, TakeSnapshot(Folder())), "");
        ExpectValues();
    }

    void ExpectValues() {
        Log().Clear();
        ASSERT_TRUE(store.Open(Folder().string()));
        EXPECT_EQ(store.Entries(), VALUES);
        EXPECT_TRUE(Log().Lines().empty());
        store.Close();
    }

    testing_support::TempDir dir;
    PreferenceStore store;
};

// Gives up root's rights for good, so that file modes apply; a non-root run has none to give up.
void DropRights() {
    if (geteuid() != 0) return;
    if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0) _exit(CANNOT_DROP_RIGHTS);
}

// Makes every further open fail for want of a descriptor.
void ExhaustDescriptors() {
    int next = open("/dev/null", O_RDONLY);
    if (next < 0) _exit(5);
    close(next);
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(5);
    limit.rlim_cur = static_cast<rlim_t>(next);
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(5);
}

// Each case keeps the child from using the file in its own way; undo lifts it again.
struct Barrier {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& db)> raise;
    std::function<void(const fs::path& folder, const fs::path& db)> undo;
    std::function<void()> inChild;
    const char* cause;
};

const Barrier BARRIERS[] = {
    // The folder is open to everyone, so that moving the file aside would succeed.
    {"a read-only file",
     [](const fs::path& folder, const fs::path& db) {
         fs::permissions(folder, fs::perms::all);
         fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     [](const fs::path& folder, const fs::path& db) {
         fs::permissions(folder, OPEN_FOLDER);
         fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
     },
     DropRights, "the file is read-only"},
    // The file may be written by everyone; its log and shared-memory files may not be created.
    {"a read-only folder",
     [](const fs::path& folder, const fs::path& db) {
         fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
         fs::permissions(folder, OPEN_FOLDER & ~fs::perms::owner_write);
     },
     [](const fs::path& folder, const fs::path& db) {
         fs::permissions(folder, OPEN_FOLDER);
         fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
     },
     DropRights, "the folder is read-only"},
    {"no free descriptor", [](const fs::path&, const fs::path&) {}, [](const fs::path&, const fs::path&) {},
     ExhaustDescriptors, "unable to open database file: Too many open files"},
};

TEST_F(PreferenceStoreOpenFailureTest, AFileThisProcessMayNotOpenIsLeftAsItIs) {
    std::string unchecked;
    for (const auto& barrier : BARRIERS) {
        SCOPED_TRACE(barrier.name);
        WriteValues();
        barrier.raise(Folder(), DbPath());
        const Snapshot before = TakeSnapshot(Folder());

        ChildReport report = OpenInChild(barrier.inChild);
        barrier.undo(Folder(), DbPath());
        ASSERT_TRUE(WIFEXITED(report.status)) << report.status;
        // A container may run us as a root that cannot become another user.
        if (WEXITSTATUS(report.status) == CANNOT_DROP_RIGHTS) {
            unchecked += std::string(" ") + barrier.name + ";";
            continue;
        }
        ASSERT_EQ(WEXITSTATUS(report.status), 0) << "the child could not lower its descriptor limit";
        EXPECT_EQ(report.text, "in memory path= probe=7\n" + LeftAlone(barrier.cause) + "\n");
        ExpectKept(before);
    }
    if (!unchecked.empty()) GTEST_SKIP() << "cannot give up root's rights here, so not checked:" << unchecked;
}

// Each case makes one kind of file call fail while the store opens its file.
struct DeviceFault {
    const char* name;
    FaultyVfs::Call call;
    int code;
    int fileKinds;
    bool rollbackJournal;
    const char* cause;
};

const DeviceFault DEVICE_FAULTS[] = {
    {"an I/O error opening the file", FaultyVfs::Call::Open, SQLITE_IOERR, SQLITE_OPEN_MAIN_DB, false,
     "disk I/O error: Input/output error"},
    {"a full disk creating the log", FaultyVfs::Call::Open, SQLITE_FULL, SQLITE_OPEN_WAL, false,
     "database or disk is full"},
    {"a failing read", FaultyVfs::Call::Read, SQLITE_IOERR_READ, SQLITE_OPEN_MAIN_DB, false,
     "disk I/O error: Input/output error"},
    {"a full disk switching to the log", FaultyVfs::Call::Write, SQLITE_FULL, 0, true,
     "database or disk is full"},
    {"a failing write", FaultyVfs::Call::Write, SQLITE_IOERR_WRITE, 0, true,
     "disk I/O error: Input/output error"},
    {"a failing sync", FaultyVfs::Call::Sync, SQLITE_IOERR_FSYNC, 0, true, "disk I/O error"},
};

TEST_F(PreferenceStoreOpenFailureTest, AFullDiskOrAFailingDeviceLeavesTheFileAsItIs) {
    FaultyVfs vfs;
    for (const auto& fault : DEVICE_FAULTS) {
        SCOPED_TRACE(fault.name);
        WriteValues();
        if (fault.rollbackJournal) UseRollbackJournal(DbPath());
        const Snapshot before = TakeSnapshot(Folder());

        vfs.Fail(fault.call, fault.code, 0, fault.fileKinds);
        Log().Clear();
        EXPECT_FALSE(store.Open(Folder().string(), FaultyVfs::NAME));
        EXPECT_GT(vfs.Failures(), 0);
        vfs.Heal();
        EXPECT_EQ(Log().Texts(LogLevel::Error), std::vector<std::string>{LeftAlone(fault.cause)});
        EXPECT_EQ(store.FilePath(), "");
        store.SetInt("probe", 7);
        EXPECT_EQ(store.GetInt("probe"), 7);
        store.Close();

        ExpectKept(before);
    }
}

// Each case has another connection hold the file in its own way while the store opens it.
struct Holder {
    const char* name;
    bool rollbackJournal;
    bool sharedCache;
    const char* sql;
    const char* cause;
};

const Holder HOLDERS[] = {
    {"a writer in exclusive locking mode", false, false,
     "PRAGMA locking_mode = EXCLUSIVE; BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('other', 'int', 1)",
     "database is locked"},
    {"an exclusive lock on a rollback journal", true, false, "BEGIN EXCLUSIVE", "database is locked"},
    {"a writer in a shared cache", false, true,
     "BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('other', 'int', 1)", "database table is locked: prefs"},
};

TEST_F(PreferenceStoreOpenFailureTest, AFileAnotherConnectionHoldsIsLeftAsItIs) {
    for (const auto& holder : HOLDERS) {
        SCOPED_TRACE(holder.name);
        WriteValues();
        if (holder.rollbackJournal) UseRollbackJournal(DbPath());
        sqlite3_enable_shared_cache(holder.sharedCache ? 1 : 0);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open_v2(DbPath().c_str(), &other,
                                  SQLITE_OPEN_READWRITE | (holder.sharedCache ? SQLITE_OPEN_SHAREDCACHE : 0),
                                  nullptr),
                  SQLITE_OK);
        Exec(other, holder.sql);
        const Snapshot before = TakeSnapshot(Folder());

        Log().Clear();
        EXPECT_FALSE(store.Open(Folder().string()));
        EXPECT_EQ(Log().Texts(LogLevel::Error), std::vector<std::string>{LeftAlone(holder.cause)});
        EXPECT_EQ(Changes(before, TakeSnapshot(Folder())), "");
        store.Close();

        Exec(other, "ROLLBACK");
        sqlite3_close(other);
        sqlite3_enable_shared_cache(0);
        ExpectValues();
    }
}

}  // namespace
}  // namespace engine
