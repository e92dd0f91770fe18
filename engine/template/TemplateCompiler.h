#pragma once

#include "engine/core/Json.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateTree.h"

#include <string>
#include <vector>

namespace engine {

// Turns a template document into a Template, checking all of it first. The format:
//     {"name": "Tips", "active": true, "layer": "UI",
//      "position": [0, 150, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//      "components": [{"type": "Image", "enabled": true, "sprite": "Atlas/Common#tips_bg"}],
//      "children": [{"name": "Label", "components": [{"type": "Text", "text": ""}]}]}
// Every member is optional. "name" defaults to the last part of the template's path for the root
// and to "Object" below it; "layer" is a layer name or number; "rotation" is in Euler degrees; the
// members of a component other than "type" and "enabled" are the fields its type registered.
// An unknown component type or field, a value that does not fit its field, or a reference to an
// object that is not in the tree is an error line naming the template and the field, and the
// template is refused. A sprite or template that does not exist is an error line too, but only
// leaves that field empty.
class TemplateCompiler {
public:
    // The template, or nullptr after an error line for every fault found.
    static TemplatePtr Compile(const std::string& name, const Json& document);

private:
    explicit TemplateCompiler(const std::string& templateName) : name(templateName), tree(templateName) {}

    void Scan(const Json& json, int parent);
    void CompileNode(size_t index);
    std::vector<std::shared_ptr<const ComponentType>> ScanComponents(const Json& json,
                                                                     const std::string& nodePath);
    // Logs the issues of one node or component; a component type name of "" means the node itself.
    void Report(const ReadContext& ctx, const std::string& nodePath, const std::string& componentType);
    void Fault(const std::string& text);

    std::string name;
    TemplateTree tree;
    std::shared_ptr<Template> result = std::make_shared<Template>();
    std::vector<const Json*> sources;
    bool failed = false;
};

}  // namespace engine
