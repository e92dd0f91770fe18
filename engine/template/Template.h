#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/FieldSet.h"
#include "engine/template/ReadContext.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A compiled template: a tree of scene objects with their components and field values, checked
// once when it was loaded, that makes new objects any number of times.
class Template {
public:
    // The resource path it was loaded from (or the name it was compiled under).
    const std::string& Path() const { return path; }
    const std::string& RootName() const { return nodes.front().name; }
    // Resource paths that its fields name (sounds, clips, other templates), for asset checks.
    const std::vector<NamedResource>& NamedResources() const { return resources; }

    // A new tree under parent (nullptr: a root of the scene); returns its root. The tree is built
    // inactive, every field and reference is set, and only then is the root given its own active
    // flag, so components wake with their template values. nullptr, with nothing left behind, when
    // a component could not be added.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

private:
    friend class TemplateCompiler;

    struct ComponentEntry {
        std::shared_ptr<const ComponentType> type;
        bool enabled = true;
        std::vector<FieldApplier<Component>> fields;
    };

    struct Node {
        std::string name;
        std::string nodePath;
        int parent = -1;
        bool active = true;
        std::vector<FieldApplier<SceneObject>> fields;
        std::vector<ComponentEntry> components;
    };

    std::string path;
    std::vector<Node> nodes;
    std::vector<NamedResource> resources;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace engine
