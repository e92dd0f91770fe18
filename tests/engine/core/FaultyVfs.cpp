/*
 * Wraps SQLite's default VFS under a second name so that tests can make chosen file operations
 * fail. SQLite calls the functions here; they forward to the default VFS, and opens, reads, writes
 * and syncs first ask Injects whether to return an error instead. Each open file is one
 * allocation, with our FaultyFile in front and the default VFS's own file behind it. The armed
 * fault, the wrapped VFS and the registered one are file-scope state, so only one FaultyVfs may
 * exist at a time.
 */
#include "tests/engine/core/FaultyVfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <stdexcept>

namespace testing_support {
namespace {

// The one fault that can be armed, with its counters.
struct Fault {
    bool armed = false;
    FaultyVfs::Call call = FaultyVfs::Call::Open;
    int code = SQLITE_OK;
    // Matching calls let through before the first failure: with 2, the third and later ones fail
    // until Heal.
    int after = 0;
    // Mask of SQLITE_OPEN_ flags, matched if any bit is shared with the file's open flags; 0
    // matches every file.
    int fileKinds = 0;
    int seen = 0;
    int failures = 0;
};

Fault fault;
sqlite3_vfs* base = nullptr;
// Static because SQLite keeps the pointer it is given for as long as the VFS is registered.
sqlite3_vfs faulty;

// Our part of an open file; the default VFS's own file follows it in the same allocation.
struct FaultyFile {
    // Must stay first: SQLite passes a sqlite3_file pointer, which is cast back to FaultyFile.
    sqlite3_file file;
    // Flags the file was opened with, kept so that later calls can be matched against fileKinds.
    int flags;
};

// The space behind our part exists because szOsFile asks SQLite for both sizes together.
sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(FaultyFile));
}

// Whether this call is to fail; sets code and errno when it is.
bool Injects(FaultyVfs::Call call, int flags, int& code) {
    if (!fault.armed || fault.call != call) return false;
    if (fault.fileKinds != 0 && (flags & fault.fileKinds) == 0) return false;
    // Counted only after the call and file kind have matched, so other traffic does not use up the
    // allowance.
    if (fault.seen++ < fault.after) return false;
    ++fault.failures;
    code = fault.code;
    // The low byte is the primary result code, so extended codes are sorted by their family:
    // SQLITE_IOERR_WRITE is 778, whose low byte 10 is SQLITE_IOERR, giving EIO.
    errno = (code & 0xff) == SQLITE_FULL ? ENOSPC : EIO;
    return true;
}

// For calls on an open file; relies on Open having stored the flags.
bool Injects(FaultyVfs::Call call, sqlite3_file* file, int& code) {
    return Injects(call, reinterpret_cast<FaultyFile*>(file)->flags, code);
}

// Our part owns nothing, so only the file behind it is closed; SQLite frees the allocation.
int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    int code = SQLITE_OK;
    // An injected failure returns before the default VFS is reached, leaving the buffer untouched.
    if (Injects(FaultyVfs::Call::Read, file, code)) return code;
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    int code = SQLITE_OK;
    if (Injects(FaultyVfs::Call::Write, file, code)) return code;
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    int code = SQLITE_OK;
    // Matched by the file's open flags; the flags parameter here holds sync options and is only
    // forwarded.
    if (Injects(FaultyVfs::Call::Sync, file, code)) return code;
    return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }

int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }

int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}

int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}

int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}

void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

// A mapped page would bypass Read, so none is handed out while reads are to fail.
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
    // Holds for every file, whatever fileKinds says. SQLITE_OK with a null page makes SQLite fall
    // back to an ordinary read, where Injects decides.
    if (fault.armed && fault.call == FaultyVfs::Call::Read) {
        *page = nullptr;
        return SQLITE_OK;
    }
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, page);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// Filled by position, so the order must follow sqlite3_io_methods. Version 3 is what tells SQLite
// that the shared memory and fetch entries are present.
const sqlite3_io_methods METHODS = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    // Cleared first, so that after an injected failure SQLite sees no methods and does not close a
    // file that was not opened.
    file->pMethods = nullptr;
    reinterpret_cast<FaultyFile*>(file)->flags = flags;
    int code = SQLITE_OK;
    if (Injects(FaultyVfs::Call::Open, flags, code)) return code;
    // The default VFS gets its own pointer and its own part of the file, as in the other
    // forwarding functions, since it may rely on its own fields.
    code = base->xOpen(base, name, Real(file), flags, outFlags);
    // SQLite closes a file whose methods are set even when its open failed.
    if (Real(file)->pMethods != nullptr) file->pMethods = &METHODS;
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return base->xDelete(base, name, syncDir); }

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return base->xAccess(base, name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return base->xFullPathname(base, name, size, out);
}

void* DlOpen(sqlite3_vfs*, const char* name) { return base->xDlOpen(base, name); }

void DlError(sqlite3_vfs*, int size, char* message) { base->xDlError(base, size, message); }

// Returns a pointer to a function, the type xDlSym is declared with.
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return base->xDlSym(base, library, symbol);
}

void DlClose(sqlite3_vfs*, void* library) { base->xDlClose(base, library); }

int Randomness(sqlite3_vfs*, int size, char* out) { return base->xRandomness(base, size, out); }

int Sleep(sqlite3_vfs*, int microseconds) { return base->xSleep(base, microseconds); }

int CurrentTime(sqlite3_vfs*, double* now) { return base->xCurrentTime(base, now); }

int GetLastError(sqlite3_vfs*, int size, char* message) { return base->xGetLastError(base, size, message); }

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return base->xCurrentTimeInt64(base, now); }

}  // namespace

FaultyVfs::FaultyVfs() {
    fault = {};
    base = sqlite3_vfs_find(nullptr);
    // Version 2 brought xCurrentTimeInt64, which is forwarded without a check, so an older VFS is
    // refused here.
    if (base == nullptr || base->iVersion < 2) throw std::runtime_error("no default SQLite VFS to wrap");
    faulty = {};
    faulty.iVersion = 2;
    // Room for both parts of a file; Real depends on this sum.
    faulty.szOsFile = static_cast<int>(sizeof(FaultyFile)) + base->szOsFile;
    faulty.mxPathname = base->mxPathname;
    faulty.zName = NAME;
    faulty.xOpen = Open;
    faulty.xDelete = Delete;
    faulty.xAccess = Access;
    faulty.xFullPathname = FullPathname;
    faulty.xDlOpen = DlOpen;
    faulty.xDlError = DlError;
    faulty.xDlSym = DlSym;
    faulty.xDlClose = DlClose;
    faulty.xRandomness = Randomness;
    faulty.xSleep = Sleep;
    faulty.xCurrentTime = CurrentTime;
    faulty.xGetLastError = GetLastError;
    faulty.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 0 keeps the default VFS as the default, so only connections that ask for NAME are
    // affected.
    if (sqlite3_vfs_register(&faulty, 0) != SQLITE_OK) throw std::runtime_error("cannot register the VFS");
}

FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&faulty);
    fault = {};
}

// Replaces any earlier fault and sets both counters back to zero. With SQLITE_OPEN_WAL as
// fileKinds and Write as call, for instance, only writes to the write-ahead log fail.
void FaultyVfs::Fail(Call call, int code, int after, int fileKinds) {
    fault = {true, call, code, after, fileKinds, 0, 0};
}

// Only disarms; the counters stay, so Failures can still be read afterwards.
void FaultyVfs::Heal() { fault.armed = false; }

// Failures injected since the last Fail, which lets a test confirm that its fault was really hit.
int FaultyVfs::Failures() const { return fault.failures; }

}  // namespace testing_support
