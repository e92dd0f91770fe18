/*
 * Builds a live object tree from a compiled template in three passes: create the objects, add the
 * components, then apply the field values. A field may refer to another node through the
 * TemplateInstance, so every object and component exists before the first field applier runs. Both
 * lists of the instance use the same indices as the template's nodes.
 */
#include "engine/template/Template.h"

#include "engine/core/Log.h"
#include "engine/template/TemplateTree.h"

namespace engine {

SceneObject* Template::Instantiate(SceneObject* parent) const {
    TemplateInstance instance;
    instance.objects.reserve(nodes.size());
    instance.components.resize(nodes.size());
    for (const Node& node : nodes) {
        // A parent comes before its children in the node list, so its object is already in the
        // instance.
        SceneObject* under = node.parent < 0 ? parent : instance.objects[static_cast<size_t>(node.parent)];
        SceneObject* object = SceneObject::Create(node.name, under);
        // Nothing below an inactive root wakes while it is being filled in.
        if (node.parent < 0) object->SetActive(false);
        instance.objects.push_back(object);
    }
    SceneObject* root = instance.objects.front();

    for (size_t i = 0; i < nodes.size(); ++i) {
        for (const ComponentEntry& entry : nodes[i].components) {
            Component* component = entry.type->AddTo(*instance.objects[i]);
            if (!component) {
                Log::Error("Template \"" + path + "\": component \"" + entry.type->Name() +
                           "\" could not be added at \"" + nodes[i].nodePath + "\"");
                // All objects made so far hang below the root, so this one call removes the
                // half-built tree.
                SceneObject::DestroyImmediate(root);
                return nullptr;
            }
            instance.components[i].push_back(component);
        }
    }

    for (size_t i = 0; i < nodes.size(); ++i) {
        SceneObject& object = *instance.objects[i];
        for (const auto& apply : nodes[i].fields) apply(object, &instance);
        for (size_t c = 0; c < nodes[i].components.size(); ++c) {
            const ComponentEntry& entry = nodes[i].components[c];
            Component& component = *instance.components[i][c];
            for (const auto& apply : entry.fields) apply(component, &instance);
            if (!entry.enabled) component.SetEnabled(false);
        }
        // The root waits until after the loop, since later nodes still lack their values.
        if (i > 0) object.SetActive(nodes[i].active);
    }
    root->SetActive(nodes.front().active);
    return root;
}

}  // namespace engine
