/*
 * Collects the issues and named resources of one read, stamping each with the member path at the
 * time of the call. Member and Index lengthen that path, and the Scope they return cuts it back,
 * so scopes must end in reverse order of creation.
 */
#include "engine/template/ReadContext.h"

namespace engine {
namespace {

constexpr size_t MAX_DESCRIBED = 40;

}  // namespace

std::string FieldIssue::Text() const {
    if (kind == Kind::UnknownMember) return "unknown member \"" + path + "\"";
    if (path.empty()) return message;
    return "member \"" + path + "\": " + message;
}

// The length is taken before the dot is added, so the Scope removes both: "configs[2]" grows to
// "configs[2].viewName" and shrinks back.
ReadContext::Scope ReadContext::Member(std::string_view name) {
    const size_t length = path.size();
    if (!path.empty()) path += '.';
    path += name;
    return Scope(*this, length);
}

ReadContext::Scope ReadContext::Index(size_t index) {
    const size_t length = path.size();
    path += '[' + std::to_string(index) + ']';
    return Scope(*this, length);
}

void ReadContext::Error(std::string message) {
    issues.push_back({FieldIssue::Kind::Error, path, std::move(message)});
}

void ReadContext::Unknown(std::string_view member) {
    // Must live until the issue is stored, since the path is copied from the lengthened member
    // path.
    auto scope = Member(member);
    issues.push_back({FieldIssue::Kind::UnknownMember, path, "unknown member"});
}

void ReadContext::Missing(std::string message) {
    issues.push_back({FieldIssue::Kind::Missing, path, std::move(message)});
}

void ReadContext::Clamped(std::string message) {
    issues.push_back({FieldIssue::Kind::Clamped, path, std::move(message)});
}

void ReadContext::Name(NamedResource resource) {
    if (resource.where.empty()) resource.where = path;
    resources.push_back(std::move(resource));
}

std::string DescribeJson(const Json& value) {
    std::string text = value.is_discarded() ? std::string("nothing") : DumpJson(value);
    if (text.size() > MAX_DESCRIBED) {
        // Steps back while the first byte left out is a continuation byte: a two-byte character at
        // 39 and 40 moves the cut to 39.
        size_t cut = MAX_DESCRIBED;
        // Never split a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "...";
    }
    return text;
}

std::string Expected(std::string_view what, const Json& found) {
    return "expected " + std::string(what) + ", found " + DescribeJson(found);
}

}  // namespace engine
