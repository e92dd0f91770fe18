#pragma once

#include "engine/template/Codec.h"
#include "engine/template/ContainerCodecs.h"
#include "engine/template/EnumCodec.h"
#include "engine/template/FieldSet.h"
#include "engine/template/MathCodecs.h"
#include "engine/template/Subtypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads a JSON object into a record declared with a FieldSet. Members that are absent keep the
// record's values; a member of the wrong type or out of range is an error and keeps its value
// too; members the record does not declare are reported only when asked for. Returns every issue.
template <DeclaredRecord T>
std::vector<FieldIssue> ReadRecord(const Json& json, T& value, bool reportUnknownMembers = false) {
    ReadContext ctx(reportUnknownMembers);
    RecordFields<T>::Get().Read(json, value, ctx);
    return ctx.TakeIssues();
}

// The record as a JSON object, members in declaration order.
template <DeclaredRecord T>
Json WriteRecord(const T& value) {
    return RecordFields<T>::Get().Write(value);
}

// A record stored as JSON text: parsed and read as ReadRecord does; text that is not a JSON
// document is one issue and leaves the record as it was.
template <DeclaredRecord T>
std::vector<FieldIssue> ReadRecordText(std::string_view text, T& value, bool reportUnknownMembers = false) {
    std::string why;
    auto json = ParseJson(text, &why);
    if (!json) return {{FieldIssue::Kind::Error, "", "not JSON: " + why}};
    return ReadRecord(*json, value, reportUnknownMembers);
}

template <DeclaredRecord T>
std::string WriteRecordText(const T& value) {
    return DumpJson(WriteRecord(value));
}

// Shaped as the mapper of the strict data-file loaders: every issue, undeclared members included,
// is added to warnings as its text.
template <DeclaredRecord T>
void MapRecord(const Json& json, T& value, std::vector<std::string>& warnings) {
    for (const FieldIssue& issue : ReadRecord(json, value, true)) warnings.push_back(issue.Text());
}

}  // namespace engine
