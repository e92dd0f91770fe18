#pragma once

#include "engine/core/Json.h"
#include "engine/template/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pim {

// How every persisted record of the module lives in the preference store: one JSON object per key,
// members named as the record's declared fields, in declaration order. Reading is forgiving and
// loud: a member that is absent keeps the record's value, one the record does not declare is
// ignored, and one of the wrong type or out of range is an error naming the key and the member and
// keeps the record's value. A number outside the bounds its field clamps to is an error line too,
// but is read as the nearer bound (a level, a birth time, a count of stars keeps as much of the
// player's progress as fits) and the record is saved back so clamped. Text that cannot be read at all (not
// JSON, nested too deep, too large) is kept under a backup key with an error line, so that nothing of the
// player's is overwritten unseen. Every save is durable when it returns.
class RecordStorage {
public:
    enum class LoadResult { Loaded, Missing, Unreadable };

    // Stored records larger than this are refused as unreadable.
    static constexpr size_t MAX_RECORD_BYTES = size_t{1} << 20;

    static bool Has(std::string_view key);
    // Reads the record under key into record; on Missing and Unreadable it is left as it was.
    template <engine::DeclaredRecord T>
    static LoadResult Load(std::string_view key, T& record);
    // Writes record under key and makes it durable. Text that is not valid UTF-8 is written with
    // the bad bytes replaced, and a warning.
    template <engine::DeclaredRecord T>
    static void Save(std::string_view key, const T& record) {
        WriteDocument(key, engine::WriteRecord(record));
    }

    // The key unreadable text of key is kept under; should it hold an earlier backup already, the
    // new one takes this key followed by "-" and the time in milliseconds.
    static std::string BackupKeyOf(std::string_view key);

private:
    // The stored document, or nothing (Missing, or Unreadable after keeping the text aside).
    static std::optional<engine::Json> ReadDocument(std::string_view key, LoadResult& result);
    // Logs the issues; true when a member was clamped.
    static bool Report(std::string_view key, const std::vector<engine::FieldIssue>& issues);
    static void WriteDocument(std::string_view key, const engine::Json& document);
};

template <engine::DeclaredRecord T>
RecordStorage::LoadResult RecordStorage::Load(std::string_view key, T& record) {
    LoadResult result = LoadResult::Missing;
    const std::optional<engine::Json> document = ReadDocument(key, result);
    if (!document) return result;
    if (Report(key, engine::ReadRecord(*document, record))) Save(key, record);
    return LoadResult::Loaded;
}

}  // namespace Pim
