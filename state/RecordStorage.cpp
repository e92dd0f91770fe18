/*
 * Moves records between the preference store and JSON text. Load calls ReadDocument, fills the
 * record from the document and passes the field issues to Report, whose true answer makes it save
 * the record again with the clamped values. Save ends in WriteDocument, which sets the text and
 * saves the store before it returns.
 */
#include "state/RecordStorage.h"

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/WallClock.h"

namespace Pim {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

bool RecordStorage::Has(std::string_view key) { return engine::PreferenceStore::Instance().HasKey(key); }

std::string RecordStorage::BackupKeyOf(std::string_view key) { return std::string(key) + ".unreadable"; }

std::optional<engine::Json> RecordStorage::ReadDocument(std::string_view key, LoadResult& result) {
    auto& store = engine::PreferenceStore::Instance();
    if (!store.HasKey(key)) {
        result = LoadResult::Missing;
        return std::nullopt;
    }
    const std::string text = store.GetString(key);
    // The size reason is set first because an oversized text never reaches ParseJson. A text of
    // exactly 1048576 bytes is still parsed; one byte more keeps this reason.
    std::string why = "larger than " + std::to_string(MAX_RECORD_BYTES) + " bytes";
    if (text.size() <= MAX_RECORD_BYTES) {
        if (auto document = engine::ParseJson(text, &why); document && document->is_object()) {
            result = LoadResult::Loaded;
            return document;
        } else if (document) {
            // Valid JSON such as [1,2] has no parse error to report, so the reason is given here
            // before the text goes to the backup.
            why = "not a JSON object";
        }
    }
    // The unreadable text is kept beside the record; a later unreadable one does not replace an
    // earlier backup, which may hold more of the player's data.
    std::string backup = BackupKeyOf(key);
    if (store.HasKey(backup)) backup += "-" + std::to_string(engine::WallClock::NowMs());
    store.SetString(backup, text);
    // The backup is saved before the caller carries on with its defaults, since the caller's next
    // Save replaces the text under key.
    store.Save();
    engine::Log::Error("Stored record " + Quoted(key) + " cannot be read (" + why + "); it is kept under " +
                       Quoted(backup) + " and the record starts from its defaults");
    result = LoadResult::Unreadable;
    return std::nullopt;
}

bool RecordStorage::Report(std::string_view key, const std::vector<engine::FieldIssue>& issues) {
    // Only a clamped member asks for a save. After an Error issue alone the stored text keeps its
    // bad value until some later save writes the record.
    bool clamped = false;
    for (const engine::FieldIssue& issue : issues) {
        if (issue.kind == engine::FieldIssue::Kind::Clamped) {
            engine::Log::Error("Stored record " + Quoted(key) + ": " + issue.Text());
            clamped = true;
        } else if (issue.kind == engine::FieldIssue::Kind::Error) {
            engine::Log::Error("Stored record " + Quoted(key) + ": " + issue.Text() +
                               "; the member keeps its default");
        }
    }
    return clamped;
}

void RecordStorage::WriteDocument(std::string_view key, const engine::Json& document) {
    std::string text;
    try {
        // The strict handler makes dump throw on bytes that are not UTF-8, which is how such text
        // is noticed and the warning below comes about.
        text = document.dump(-1, ' ', false, engine::Json::error_handler_t::strict);
    } catch (const engine::Json::exception&) {
        text = engine::DumpJson(document);
        engine::Log::Warning("Stored record " + Quoted(key) +
                             " holds text that is not UTF-8; it is saved with the bad bytes replaced");
    }
    auto& store = engine::PreferenceStore::Instance();
    store.SetString(key, text);
    store.Save();
}

}  // namespace Pim
