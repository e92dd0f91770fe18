#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A node of the scene: a name, an active flag, a render layer, a transform, ordered children and
// components. It owns its children and components; Destroy takes effect at the end of the frame.
class SceneObject : public Object {
public:
    // A new, active object under parent (nullptr: a root of the scene).
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // Marks the object and its subtree for removal at the end of the frame.
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);
    // Removes at once; for use outside a frame only (tear-down, a failed instantiation).
    static void DestroyImmediate(SceneObject* object);

    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    bool IsDestroying() const { return destroying; }
    bool IsEnding() const override { return destroying; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    SceneObject* Parent() const { return parent; }
    // Moves the object under a new parent (nullptr: a root), as Transform::SetParent.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    // Counts the moves of objects to another parent, so that a pass can tell whether one moved.
    static uint64_t ReparentCount();
    size_t ChildCount() const { return children.size(); }
    SceneObject* Child(size_t index) const {
        return index < children.size() ? children[index].get() : nullptr;
    }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // The descendant at a path of child names such as "A/B/C" (first match at each step), or nullptr.
    SceneObject* Find(std::string_view path) const;
    // The path of names from the scene root, such as "GameRoot/GUI/UIRoot".
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object and then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Every T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    friend class Transform;

    explicit SceneObject(std::string objectName);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    void MarkDestroying();
    std::unique_ptr<SceneObject> Detach();

    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroying = false;
    int layer = 0;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Transform transform{*this};
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroying())
            return match;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroying())
            found.push_back(match);
    return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (const auto& child : children)
        for (T* more : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(more);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* node = this; node; node = node->parent)
        if (T* found = node->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
