/*
 * Stores a template's nodes as a flat list and resolves paths to positions in it. The same
 * positions later lead from a link to the live object or component of one instance. Nodes refer to
 * each other by index because indices stay valid while the list grows, which pointers into it
 * would not.
 */
#include "engine/template/TemplateTree.h"

namespace engine {

int TemplateTree::Add(Node node) {
    const int index = static_cast<int>(nodes.size());
    if (node.parent >= 0) nodes[static_cast<size_t>(node.parent)].children.push_back(index);
    nodes.push_back(std::move(node));
    return index;
}

// Empty and "." parts are skipped, so "Bar//Fill" and "./Bar/Fill" lead to the same node. A match
// is final: if two children are called "Bar" and only the second has a "Fill", "Bar/Fill" gives
// -1.
int TemplateTree::Find(std::string_view path) const {
    if (nodes.empty()) return -1;
    int node = 0;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        int next = -1;
        for (int child : nodes[static_cast<size_t>(node)].children) {
            if (nodes[static_cast<size_t>(child)].name == part) {
                next = child;
                break;
            }
        }
        if (next < 0) return -1;
        node = next;
    }
    return node;
}

SceneObject* TemplateInstance::Object(const NodeLink& link) const {
    if (link.node < 0 || static_cast<size_t>(link.node) >= objects.size()) return nullptr;
    return objects[static_cast<size_t>(link.node)];
}

Component* TemplateInstance::ComponentAt(const NodeLink& link) const {
    if (link.node < 0 || static_cast<size_t>(link.node) >= components.size() || link.component < 0)
        return nullptr;
    const auto& list = components[static_cast<size_t>(link.node)];
    return static_cast<size_t>(link.component) < list.size() ? list[static_cast<size_t>(link.component)]
                                                             : nullptr;
}

}  // namespace engine
