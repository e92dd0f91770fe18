#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A stored preference value: an integer, a float or a UTF-8 string.
using PreferenceValue = std::variant<int, float, std::string>;

// One key of the store with its typed value.
struct PreferenceEntry {
    std::string key;
    PreferenceValue value;

    bool operator==(const PreferenceEntry&) const = default;
};

// The key-value preference store: a single-table SQLite database in the program's data folder.
// Every write is committed before it returns and survives a killed process; failures are logged
// and answered with the caller's default, never thrown. Until Open succeeds the store lives in memory.
// Keys and string values are byte strings (UTF-8 by convention); embedded NUL bytes round-trip.
class PreferenceStore {
public:
    // The file name of the database inside the data folder.
    static constexpr std::string_view FILE_NAME = "prefs.sqlite3";

    // The process-wide store; a reset through engine::Services closes it and returns it to memory.
    static PreferenceStore& Instance();

    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Closes the current database and opens FILE_NAME in dataFolder, creating the folder if missing.
    // Only a file proven unusable (damaged, or a database that is not ours) is moved aside and a fresh one
    // started; when the file cannot be opened for any other reason (rights, descriptors, disk, a lock held
    // elsewhere) it is left untouched for the next start. Returns false when it fell back to memory.
    // vfs names a registered SQLite VFS to open the file through, for tests that inject faults; empty is
    // the system's default.
    bool Open(const std::string& dataFolder, const std::string& vfs = {});
    // Closes the database; later calls use a fresh in-memory store.
    void Close();
    // The path of the open database file, or empty when the store is in memory.
    std::string FilePath() const;

    // Stores an integer under key, replacing any value of any type.
    void SetInt(std::string_view key, int value);
    // Stores a float under key (NaN reads back as a quiet NaN), replacing any value of any type.
    void SetFloat(std::string_view key, float value);
    // Stores a string under key, replacing any value of any type.
    void SetString(std::string_view key, std::string_view value);

    // The integer under key, or defaultValue when the key is missing or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // The float under key, or defaultValue when the key is missing or holds another type.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // The string under key, or defaultValue when the key is missing or holds another type.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Whether key holds a value of any type.
    bool HasKey(std::string_view key) const;
    // Removes key; a missing key is not an error.
    void DeleteKey(std::string_view key);
    // Removes every key.
    void DeleteAll();
    // Makes every committed write durable against power loss too, by checkpointing the log into the file.
    void Save();

    // Every key, in byte order.
    std::vector<std::string> Keys() const;
    // Every key with its value, in byte order of the keys.
    std::vector<PreferenceEntry> Entries() const;
    // Runs a full integrity check of the database; true when it reports no damage.
    bool CheckIntegrity() const;

    // Hears the key of every committed write (set, delete), in order; for tests and diagnostics.
    using WriteListener = std::function<void(std::string_view key)>;
    void SetWriteListener(WriteListener listener);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
