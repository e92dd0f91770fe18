#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class ComponentType;
class SceneObject;

// The shape of a template being compiled: every node's name and component types, so that
// references can be resolved to nodes before any object exists.
class TemplateTree {
public:
    struct Node {
        std::string name;
        // Names from the root, the root's own name first ("Tips/Label"), for messages.
        std::string path;
        int parent = -1;
        std::vector<int> children;
        std::vector<std::shared_ptr<const ComponentType>> components;
    };

    explicit TemplateTree(std::string templateName) : name(std::move(templateName)) {}

    const std::string& Name() const { return name; }
    const std::vector<Node>& Nodes() const { return nodes; }
    int Add(Node node);
    // The node at a path of child names below the root ("Bar/Fill"; "" or "." is the root
    // itself), taking the first child of a name at each step as SceneObject::Find does; -1 if none.
    int Find(std::string_view path) const;

private:
    std::string name;
    std::vector<Node> nodes;
};

// A node of a template, or one component on it (index into the node's component list).
struct NodeLink {
    int node = -1;
    int component = -1;
};

// The objects and components made for each node of a template while it is instantiated.
class TemplateInstance {
public:
    std::vector<SceneObject*> objects;
    std::vector<std::vector<Component*>> components;

    SceneObject* Object(const NodeLink& link) const;
    Component* ComponentAt(const NodeLink& link) const;
};

}  // namespace engine
