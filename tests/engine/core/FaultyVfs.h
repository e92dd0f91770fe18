#pragma once

namespace testing_support {

// A SQLite VFS that wraps the default one and fails chosen calls with chosen result codes, so tests can
// meet a full disk or a failing device. It is registered under NAME (never as the default) while an
// instance lives; open files through it by passing NAME to sqlite3_open_v2 or PreferenceStore::Open.
class FaultyVfs {
public:
    static constexpr const char* NAME = "pim-faulty";

    // The file calls a fault can hit.
    enum class Call { Open, Read, Write, Sync };

    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // From now on call fails with code on files opened with any of the SQLITE_OPEN_* kinds in fileKinds
    // (every kind when 0), once `after` such calls have succeeded; errno is set to match the code.
    void Fail(Call call, int code, int after = 0, int fileKinds = 0);
    // Lets every call through again.
    void Heal();
    // How many calls were failed since the last Fail.
    int Failures() const;
};

}  // namespace testing_support
