/*
 * Checks a JSON template document and turns it into a Template in two passes. Scan walks the
 * document depth first and records each object's name, path, parent and component types;
 * CompileNode then goes through the recorded nodes and compiles their fields against the finished
 * tree. The order matters because a field may refer to a node that comes later in the document. A
 * fault sets a flag and logs a line without stopping the work, so one run can report many, and the
 * flag decides at the end whether the template is handed out.
 */
#include "engine/template/TemplateCompiler.h"

#include "engine/core/Log.h"
#include "engine/template/LinkCodecs.h"
#include "engine/template/Record.h"

namespace engine {
namespace {

constexpr std::string_view DEFAULT_NAME = "Object";

// The members of a node other than those the scene-object fields read.
const std::initializer_list<std::string_view> NODE_MEMBERS = {"name", "active", "components", "children"};
// Read by this compiler itself and passed to the field set so that they are not taken for unknown
// fields.
const std::initializer_list<std::string_view> COMPONENT_MEMBERS = {"type", "enabled"};

// The built-in fields of every object of a template.
const FieldSet<SceneObject>& ObjectFields() {
    static const auto fields =
        FieldSet<SceneObject>()
            .Add<LayerCodec>("layer", &SceneObject::Layer, &SceneObject::SetLayer)
            .Add(
                "position", [](const SceneObject& o) { return o.GetTransform().LocalPosition(); },
                [](SceneObject& o, Vec3 value) { o.GetTransform().SetLocalPosition(value); })
            .Add(
                "rotation", [](const SceneObject& o) { return o.GetTransform().LocalEulerAngles(); },
                [](SceneObject& o, Vec3 value) { o.GetTransform().SetLocalEulerAngles(value); })
            .Add(
                "scale", [](const SceneObject& o) { return o.GetTransform().LocalScale(); },
                [](SceneObject& o, Vec3 value) { o.GetTransform().SetLocalScale(value); });
    return fields;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "Prefabs/Views/LoadView" gives "LoadView"; a path without a slash comes back whole.
std::string LastPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The compiler keeps pointers into the document, which stay good because it lives only for the
// duration of this call. A document that is not an object ends here, since there is no root to
// scan.
TemplatePtr TemplateCompiler::Compile(const std::string& name, const Json& document) {
    TemplateCompiler compiler(name);
    compiler.result->path = name;
    if (!document.is_object()) {
        compiler.Fault(Expected("an object", document));
        return nullptr;
    }
    compiler.Scan(document, -1);
    for (size_t i = 0; i < compiler.sources.size(); ++i) compiler.CompileNode(i);
    if (compiler.failed) return nullptr;
    return compiler.result;
}

void TemplateCompiler::Fault(const std::string& text) {
    failed = true;
    Log::Error("Template " + Quoted(name) + ": " + text);
}

// Adds this object first and its children after it, so a parent's index is always lower than those
// of its children; Template::Instantiate relies on that.
void TemplateCompiler::Scan(const Json& json, int parent) {
    // The root has no prefix, so a root "Tips" with a child "Label" gives the paths "Tips" and
    // "Tips/Label".
    const std::string parentPath = parent < 0 ? "" : tree.Nodes()[static_cast<size_t>(parent)].path + "/";
    TemplateTree::Node node;
    node.parent = parent;
    node.name = parent < 0 ? LastPart(name) : std::string(DEFAULT_NAME);
    if (auto found = json.find("name"); found != json.end()) {
        if (found->is_string()) {
            node.name = found->get<std::string>();
        } else {
            Fault("field \"name\" at " + Quoted(parentPath + node.name) + ": " +
                  Expected("a string", *found));
        }
    }
    node.path = parentPath + node.name;

    Template::Node built;
    built.name = node.name;
    built.nodePath = node.path;
    built.parent = parent;
    if (auto found = json.find("active"); found != json.end()) {
        if (found->is_boolean()) built.active = found->get<bool>();
        else Fault("field \"active\" at " + Quoted(node.path) + ": " + Expected("true or false", *found));
    }
    if (auto found = json.find("components"); found != json.end())
        node.components = ScanComponents(*found, node.path);

    // Copied before the node is moved into the tree, because the messages below still need it.
    const std::string nodePath = node.path;
    // The tree, the result and the sources grow together here, so one index finds the same node in
    // all three.
    const int index = tree.Add(std::move(node));
    result->nodes.push_back(std::move(built));
    sources.push_back(&json);

    auto children = json.find("children");
    if (children == json.end()) return;
    if (!children->is_array()) {
        Fault("field \"children\" at " + Quoted(nodePath) + ": " + Expected("a list of objects", *children));
        return;
    }
    for (size_t i = 0; i < children->size(); ++i) {
        const Json& child = (*children)[i];
        if (child.is_object()) Scan(child, index);
        else
            Fault("field \"children[" + std::to_string(i) + "]\" at " + Quoted(nodePath) + ": " +
                  Expected("an object", child));
    }
}

std::vector<std::shared_ptr<const ComponentType>> TemplateCompiler::ScanComponents(
    const Json& json, const std::string& nodePath) {
    std::vector<std::shared_ptr<const ComponentType>> types;
    if (!json.is_array()) {
        Fault("field \"components\" at " + Quoted(nodePath) + ": " + Expected("a list of objects", json));
        return types;
    }
    for (size_t i = 0; i < json.size(); ++i) {
        const Json& entry = json[i];
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            Fault("field \"components[" + std::to_string(i) + "]\" at " + Quoted(nodePath) + ": " +
                  Expected("an object with a \"type\" string", entry));
            // Holds the place, so that type i still belongs to entry i of the JSON list when
            // CompileNode pairs them.
            types.push_back(nullptr);
            continue;
        }
        auto registered = ComponentTypes::Find(type->get<std::string>());
        if (!registered)
            Fault("unknown component type " + Quoted(type->get<std::string>()) + " at " + Quoted(nodePath));
        types.push_back(std::move(registered));
    }
    return types;
}

void TemplateCompiler::CompileNode(size_t index) {
    const Json& json = *sources[index];
    const TemplateTree::Node& shape = tree.Nodes()[index];
    Template::Node& node = result->nodes[index];

    ReadContext objectContext(true, &tree);
    node.fields = ObjectFields().Compile(json, objectContext, NODE_MEMBERS);
    Report(objectContext, shape.path, "");

    auto components = json.find("components");
    if (components == json.end() || !components->is_array()) return;
    for (size_t i = 0; i < shape.components.size(); ++i) {
        const auto& type = shape.components[i];
        if (!type) continue;
        const Json& entry = (*components)[i];
        Template::ComponentEntry built;
        built.type = type;
        ReadContext ctx(true, &tree);
        if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
            // Held in a variable so that it outlives the decode and an issue there carries the
            // member's name.
            auto scope = ctx.Member("enabled");
            if (auto value = Codec<bool>::Decode(*enabled, ctx)) built.enabled = *value;
        }
        built.fields = type->Fields().Compile(entry, ctx, COMPONENT_MEMBERS);
        Report(ctx, shape.path, type->Name());
        // Entries without a type were skipped above, but they have already failed the template. In
        // one that is returned, component positions therefore match the tree's, which is what
        // links count by.
        node.components.push_back(std::move(built));
    }
}

void TemplateCompiler::Report(const ReadContext& ctx, const std::string& nodePath,
                              const std::string& componentType) {
    const std::string where =
        (componentType.empty() ? "" : " of component " + Quoted(componentType)) + " at " + Quoted(nodePath);
    for (const FieldIssue& issue : ctx.Issues()) {
        if (issue.kind == FieldIssue::Kind::UnknownMember) {
            Fault("unknown field " + Quoted(issue.path) + where);
        } else if (issue.kind == FieldIssue::Kind::Missing) {
            // Logging directly instead of through Fault leaves the failed flag alone, so this
            // issue by itself does not refuse the template.
            Log::Error("Template " + Quoted(name) + ": field " + Quoted(issue.path) + where + ": " +
                       issue.message);
        } else {
            Fault("field " + Quoted(issue.path) + where + ": " + issue.message);
        }
    }
    for (NamedResource resource : ctx.Resources()) {
        // A resource marked "sprite" on an Image at "Tips/Label" ends up as "Tips/Label
        // Image.sprite"; one of the node itself has no type name before the dot.
        std::string place = nodePath;
        if (!componentType.empty()) place.append(" ").append(componentType);
        resource.where = place.append(".").append(resource.where);
        result->resources.push_back(std::move(resource));
    }
}

}  // namespace engine
