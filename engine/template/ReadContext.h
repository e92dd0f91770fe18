#pragma once

#include "engine/core/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TemplateTree;

// One problem met while reading a record or a template: where (a member path such as
// "configs[2].viewName") and what.
struct FieldIssue {
    // Missing: the value names an asset that does not exist (a sprite, a template); the field is
    // left empty, and loaders that tolerate it keep the rest.
    // Clamped: the number was outside its declared bounds and is read as the nearer bound.
    enum class Kind { Error, UnknownMember, Missing, Clamped };

    Kind kind = Kind::Error;
    std::string path;
    std::string message;

    // `member "a.b": message` (the message alone at the top level), or `unknown member "a.b"`.
    std::string Text() const;
    bool operator==(const FieldIssue&) const = default;
};

// A resource that a record or template names, for the check that everything shipped exists.
struct NamedResource {
    std::string path;
    std::vector<std::string> extensions;
    // The member path that names it.
    std::string where;
};

// The state of one read: the member path being read, the issues found so far and, inside a
// template, the tree that object references resolve in.
class ReadContext {
public:
    explicit ReadContext(bool reportUnknownMembers = false, const TemplateTree* tree = nullptr)
        : reportUnknown(reportUnknownMembers), templateTree(tree) {}

    // Restores the member path when it goes out of scope.
    class Scope {
    public:
        Scope(ReadContext& context, size_t length) : owner(&context), restore(length) {}
        ~Scope() { owner->path.resize(restore); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext* owner;
        size_t restore;
    };

    [[nodiscard]] Scope Member(std::string_view name);
    [[nodiscard]] Scope Index(size_t index);

    // Records an error at the current member path.
    void Error(std::string message);
    void Unknown(std::string_view member);
    void Missing(std::string message);
    void Clamped(std::string message);
    void Name(NamedResource resource);

    bool ReportUnknown() const { return reportUnknown; }
    const TemplateTree* Tree() const { return templateTree; }
    const std::vector<FieldIssue>& Issues() const { return issues; }
    std::vector<FieldIssue> TakeIssues() { return std::move(issues); }
    const std::vector<NamedResource>& Resources() const { return resources; }

private:
    bool reportUnknown;
    const TemplateTree* templateTree;
    std::string path;
    std::vector<FieldIssue> issues;
    std::vector<NamedResource> resources;
};

// A short rendering of a JSON value for messages: `"abc"`, `1.9`, `[1,2]`; long values are cut.
std::string DescribeJson(const Json& value);
// `expected <what>, found <value>`.
std::string Expected(std::string_view what, const Json& found);

}  // namespace engine
