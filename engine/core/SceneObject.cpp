/*
 * Builds the tree of scene objects and keeps its state in step with the component hooks. Create
 * links a node into its parent's child list or the scene's roots, and that list owns it. Attach
 * and RefreshActive call Awake, OnEnable and OnDisable by the component's awoken and
 * enableDelivered flags, so that an unchanged state repeats no hook. SetParent moves a node by way
 * of Detach and then refreshes its active state. Destroy marks and queues, while DestroyImmediate
 * tears down and frees within the call.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {
namespace {

uint64_t reparents = 0;

}  // namespace

uint64_t SceneObject::ReparentCount() { return reparents; }

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() {
    // Children first, so that a component never outlives the object it sits on.
    children.clear();
    // Members die in reverse order of declaration, so without this line the transform would be
    // gone before the components are freed.
    components.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    if (parent) {
        raw->parent = parent;
        // Copying the flags is enough, as a new node has no components to notify. Under a parent
        // being destroyed it starts out marked, and Attach then calls no hooks on it.
        raw->activeInHierarchy = parent->activeInHierarchy;
        raw->destroying = parent->destroying;
        parent->children.push_back(std::move(object));
    } else {
        Scene::Current().roots.push_back(std::move(object));
    }
    return raw;
}

void SceneObject::Destroy(SceneObject* object) {
    if (!object || object->destroying) return;
    object->MarkDestroying();
    Scene::Current().QueueDestroy(object);
}

void SceneObject::Destroy(Component* component) {
    if (!component || component->destroying) return;
    component->destroying = true;
    Scene::Current().Relist(*component);
    Scene::Current().QueueDestroy(component);
}

void SceneObject::DestroyImmediate(SceneObject* object) {
    if (!object) return;
    Scene::TearDown(*object);
    // Dropping the returned pointer frees the object and its subtree, so TearDown has to come
    // first.
    object->Detach();
}

void SceneObject::MarkDestroying() {
    if (!destroying) {
        destroying = true;
        for (auto& component : components) Scene::Current().Relist(*component);
    }
    // Goes on below a node already marked, because SetParent can put an unmarked object under one.
    for (auto& child : children) child->MarkDestroying();
}

// Hands ownership to the caller, or returns nullptr if the object is not in the list it should be
// in.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent ? parent->children : Scene::Current().roots;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (found == siblings.end()) return nullptr;
    std::unique_ptr<SceneObject> self = std::move(*found);
    siblings.erase(found);
    parent = nullptr;
    return self;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    Scene::Current().Register(raw);
    // Listed before Awake runs, so that the hook can already find the component on its object.
    components.push_back(std::move(component));
    // On an inactive object Awake waits until RefreshActive turns the object on.
    if (!activeInHierarchy || destroying) return;
    raw->awoken = true;
    raw->Awake();
    // Tested after Awake, which may have disabled or destroyed the component, switched the object
    // off or had OnEnable delivered already.
    if (raw->enabled && !raw->enableDelivered && activeInHierarchy && !raw->destroying) {
        raw->enableDelivered = true;
        raw->OnEnable();
    }
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    const bool now = activeSelf && parentActive;
    // Children depend on this node only through activeInHierarchy, so an unchanged value ends the
    // walk. SetActive(true) under an inactive parent stops here, and the hooks wait for the
    // parent.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (auto& component : components) Scene::Current().Relist(*component);
    // Hooks may add components or children: walk by index and re-check each step.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.destroying) continue;
        if (now) {
            if (!c.awoken) {
                c.awoken = true;
                c.Awake();
            }
            if (c.enabled && !c.enableDelivered && activeInHierarchy) {
                c.enableDelivered = true;
                c.OnEnable();
            }
        } else if (c.enableDelivered) {
            c.enableDelivered = false;
            c.OnDisable();
        }
    }
    // Passes the current flag instead of now, since a hook in the loop above may have switched
    // this object again.
    for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshActive(activeInHierarchy);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // The search starts at newParent itself, so an object cannot become its own parent either.
    for (SceneObject* p = newParent; p; p = p->parent) {
        if (p == this) {
            Log::Error("Cannot parent \"" + name + "\" under its own descendant \"" + newParent->name + "\"");
            return;
        }
    }
    // The world placement must be read before Detach cuts the link to the parent it is composed
    // from.
    const Vec3 worldPosition = transform.Position();
    const Quaternion worldRotation = transform.Rotation();
    const Vec3 worldScale = transform.LossyScale();

    std::unique_ptr<SceneObject> self = Detach();
    if (!self) return;
    ++reparents;
    parent = newParent;
    if (newParent) newParent->children.push_back(std::move(self));
    else Scene::Current().roots.push_back(std::move(self));

    if (worldPositionStays) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
        const Vec3 parentScale = newParent ? newParent->transform.LossyScale() : Vec3::One();
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Where the parent scale
        // is 0, the world value is kept as the local one.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        transform.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                 divide(worldScale.z, parentScale.z)});
    } else {
        // Storing the same position raises the version, which tells its readers that the world
        // placement may have changed.
        transform.SetLocalPosition(transform.LocalPosition());
    }
    RefreshActive(newParent ? newParent->activeInHierarchy : true);
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent ? parent->children : Scene::Current().roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent ? parent->children : Scene::Current().roots;
    const int current = SiblingIndex();
    if (current < 0) return;
    const int last = static_cast<int>(siblings.size()) - 1;
    // The target is the final index. Moving A to 2 in A B C D erases it, leaving B C D, and
    // inserts it at 2: B C A D.
    const int target = (index < 0 || index > last) ? last : index;
    if (target == current) return;
    auto self = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
    // The position is unchanged; the new version makes the new order visible to code that compares
    // versions.
    transform.SetLocalPosition(transform.LocalPosition());
}

// Empty parts are skipped, so "A//B" equals "A/B" and an empty path gives this object. There is no
// backtracking: if the rest of the path fails under the first child of a name, its namesakes are
// not tried. Inactive objects are found too.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& child : node->children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<SceneObject*>(node);
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

}  // namespace engine
