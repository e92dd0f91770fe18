/*
 * Checks how scene objects and their components live through simulated frames: hook order,
 * activation, destruction, lookup, reparenting, and which components one update pass reaches. The
 * test components write the hooks they receive to a journal that the test compares with an
 * expected sequence. Adding a component to an active object calls Awake and OnEnable at once,
 * while Start waits for a frame, so tests clear the journal between steps to see the hooks of one
 * step alone. Destroy only marks an object; its closing hooks and its removal come at the end of
 * the frame.
 */
#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Records every hook it receives, tagged with its own label.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>* out, std::string name = "r")
        : journal(out), label(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Entries read label, colon, hook, such as "r:Awake" with the default label.
    void Note(const std::string& hook) { journal->push_back(label + ":" + hook); }
    std::vector<std::string>* journal;
    std::string label;
};

class SelfDestroyer : public Component {
public:
    // The object has to outlive this call, since its own update is still running; that works
    // because destruction is put off to the end of the frame.
    void Update() override { SceneObject::Destroy(&Owner()); }
};

class SceneObjectTest : public testing_support::ModuleTest {};

TEST_F(SceneObjectTest, LifecycleHooksRunInOrderWithinTheFrame) {
    std::vector<std::string> journal;
    auto* object = SceneObject::Create("A");
    object->AddComponent<Recorder>(&journal);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));

    journal.clear();
    Frames(1, 0.02);  // exactly one fixed step is due
    // Start comes ahead of the fixed step as well, so FixedUpdate can rely on what Start has set
    // up.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));

    journal.clear();
    SceneObject::Destroy(object);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    Frames(1, 0.001);
    // A whole frame ran, yet it left no Update or LateUpdate: an object marked for destruction
    // gets its two closing hooks and nothing else.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:OnDisable", "r:OnDestroy"}));
    EXPECT_EQ(Scene::Current().Find("A"), nullptr);
}

TEST_F(SceneObjectTest, InactiveParentDefersAwakeAndSilencesUpdates) {
    std::vector<std::string> journal;
    auto* parent = SceneObject::Create("P");
    // Switched off before the child exists, so the recorder is added under an inactive parent and
    // even its Awake is held back.
    parent->SetActive(false);
    auto* child = SceneObject::Create("C", parent);
    child->AddComponent<Recorder>(&journal);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag stays true; it is the parent's state that makes it inactive in the
    // hierarchy.
    EXPECT_TRUE(child->ActiveSelf());
    Frames(2);
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    // The held-back hooks arrive inside SetActive itself, without waiting for a frame. OnDisable
    // below comes just as directly.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:OnDisable"}));
}

TEST_F(SceneObjectTest, HandlesToDestroyedObjectsAndComponentsTestAsGone) {
    auto* object = SceneObject::Create("A");
    auto* child = SceneObject::Create("B", object);
    Ref<SceneObject> objectRef(object);
    Ref<SceneObject> childRef(child);
    // Held through the base type, to show that a handle to a component notices its end just as a
    // handle to an object does.
    Ref<Component> componentRef(child->AddComponent<SelfDestroyer>());
    Frames(1);  // the child destroys itself from its own update
    EXPECT_TRUE(objectRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    // The freed child must also leave its parent's list, or the parent would keep a pointer to it.
    EXPECT_EQ(object->ChildCount(), 0u);

    SceneObject::Destroy(object);
    SceneObject::Destroy(object);  // twice is harmless
    Frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(objectRef.Get(), nullptr);
}

TEST_F(SceneObjectTest, FindsChildrenByPath) {
    auto* root = SceneObject::Create("GameRoot");
    auto* a = SceneObject::Create("A", root);
    auto* b = SceneObject::Create("B", a);
    auto* c = SceneObject::Create("C", b);
    SceneObject::Create("C", b);  // a later namesake is not the first match
    // The path starts below the object it is asked of, so the root's own name is not part of it.
    EXPECT_EQ(root->Find("A/B/C"), c);
    EXPECT_EQ(root->Find("A/X"), nullptr);
    EXPECT_EQ(root->Find(""), root);
    // A search from the scene does begin with the name of the root object. Path below returns this
    // same form.
    EXPECT_EQ(Scene::Current().Find("GameRoot/A/B"), b);
    EXPECT_EQ(c->Path(), "GameRoot/A/B/C");
}

TEST_F(SceneObjectTest, ReparentingKeepsWorldOrLocalPlacement) {
    auto* from = SceneObject::Create("From");
    from->GetTransform().SetLocalPosition({10, 0, 0});
    auto* to = SceneObject::Create("To");
    to->GetTransform().SetLocalPosition({0, 5, 0});
    to->GetTransform().SetLocalScale({2, 2, 2});
    to->GetTransform().SetLocalEulerAngles({0, 0, 90});

    auto* kept = SceneObject::Create("Kept", from);
    kept->GetTransform().SetLocalPosition({1, 0, 0});
    // Keeping the world placement means new local values. The object stood at 10 + 1 = 11 along x
    // with scale 1; under a parent scaled by 2 its local scale has to become 0.5 for the world
    // scale to remain 1.
    kept->SetParent(to, true);
    EXPECT_TRUE(NearlyEqual(kept->GetTransform().Position(), Vec3{11, 0, 0}));
    EXPECT_TRUE(NearlyEqual(kept->GetTransform().LossyScale(), Vec3{1, 1, 1}));

    auto* local = SceneObject::Create("Local", from);
    local->GetTransform().SetLocalPosition({1, 0, 0});
    // The local values stay and the world placement follows the new parent: (1, 0, 0) doubles to
    // (2, 0, 0), turns to (0, 2, 0), and the parent's offset of 5 makes it (0, 7, 0).
    local->SetParent(to, false);
    EXPECT_TRUE(NearlyEqual(local->GetTransform().LocalPosition(), Vec3{1, 0, 0}));
    // Rotated a quarter turn and doubled: one unit along x lands two units up.
    EXPECT_TRUE(NearlyEqual(local->GetTransform().Position(), Vec3{0, 7, 0}));
    EXPECT_EQ(to->ChildCount(), 2u);
    EXPECT_EQ(from->ChildCount(), 0u);
}

TEST_F(SceneObjectTest, RefusesParentingUnderOwnDescendant) {
    auto* a = SceneObject::Create("A");
    auto* b = SceneObject::Create("B", a);
    // Accepting this would close a loop of parents, and a walk up the hierarchy would not end. The
    // call leaves both links as they were and logs one error.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
}

TEST_F(SceneObjectTest, FixedStepsFollowScaledTime) {
    std::vector<std::string> journal;
    SceneObject::Create("A")->AddComponent<Recorder>(&journal);
    journal.clear();
    Frames(5, 0.1);  // 0.5 s of frames at the default 0.02 s step
    // 0.5 s divided by 0.02 s makes 25 fixed steps, spread over just 5 frames: a frame longer than
    // the step runs several of them before its single Update.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:FixedUpdate"), 25);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:Update"), 5);
}

// Notes its updates under its label, and runs an action from its update once.
class Actor : public Component {
public:
    Actor(std::vector<std::string>* out, std::string name) : journal(out), label(std::move(name)) {}
    std::function<void()> once;

    void Start() override { journal->push_back(label + ":Start"); }
    void Update() override {
        journal->push_back(label);
        // The action is moved out of the member before it is called, so it runs once even if it
        // sets a new one, and the function being run stays alive in the local variable.
        if (auto action = std::exchange(once, nullptr)) action();
    }

private:
    std::vector<std::string>* journal;
    std::string label;
};

// Starts, and has no per-frame hook of its own.
class StartOnly : public Component {
public:
    explicit StartOnly(int* count) : starts(count) {}
    void Start() override { ++*starts; }

private:
    int* starts;
};

TEST_F(SceneObjectTest, AnUpdatePassFollowsWhatItsComponentsChangeOnTheWay) {
    // Frames too short for a fixed step, so every Start runs in the update pass.
    constexpr double SHORT = 0.003;
    std::vector<std::string> journal;
    const auto actor = [&](const std::string& name) {
        return SceneObject::Create(name)->AddComponent<Actor>(&journal, name);
    };
    Actor* a = actor("a");
    Actor* b = actor("b");
    Actor* c = actor("c");
    Actor* d = actor("d");
    Actor* e = actor("e");
    // Disabled before its first frame, c has had no Start yet; it is still owed one when it gets
    // enabled later.
    c->SetEnabled(false);
    Frames(1, SHORT);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:Start", "a", "b:Start", "b", "d:Start", "d", "e:Start", "e"}));

    // Later ones that a pass disables, deactivates or destroys are not called; one it enables is,
    // and one added during the pass waits for the next frame.
    a->once = [&] {
        // All of this happens inside a's update, while b to e are still ahead in the same pass.
        // Each of them meets a different change, so one pass shows the rule for every case.
        b->SetEnabled(false);
        c->SetEnabled(true);
        d->Owner().SetActive(false);
        SceneObject::Destroy(&e->Owner());
        actor("f");
    };
    journal.clear();
    Frames(1, SHORT);
    // Enabled in the middle of the pass, c gets its overdue Start and its first Update right away,
    // as its turn had not yet come.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c:Start", "c"}));
    journal.clear();
    Frames(1, SHORT);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c", "f:Start", "f"}));

    // Brought back, they take their old places: the order the components were added in.
    b->SetEnabled(true);
    d->Owner().SetActive(true);
    // The reverse case: a has already had its turn when c disables it, so it still appears in this
    // frame and is missing from the next.
    c->once = [&] { a->SetEnabled(false); };
    journal.clear();
    Frames(1, SHORT);
    // Neither b nor d is started again; Start is given once, however often a component is switched
    // off and on.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "d", "f"}));
    journal.clear();
    Frames(1, SHORT);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "c", "d", "f"}));
}

TEST_F(SceneObjectTest, AComponentWithoutUpdateStillStartsAndAnActivatedOneStartsThen) {
    int starts = 0;
    auto* parent = SceneObject::Create("P");
    SceneObject::Create("A", parent)->AddComponent<StartOnly>(&starts);
    // A was added while active but has not been started yet. Deactivating the parent takes it out
    // of the waiting ones, so both it and B must wait for the activation.
    parent->SetActive(false);
    SceneObject::Create("B", parent)->AddComponent<StartOnly>(&starts);
    Frames(3);
    EXPECT_EQ(starts, 0);
    // A Start that cannot run yet does not count as pending work; otherwise an inactive object
    // would keep the scene looking busy without end.
    EXPECT_FALSE(Scene::Current().HasPendingWork());
    parent->SetActive(true);
    EXPECT_TRUE(Scene::Current().HasPendingWork()) << "two components wait for their Start";
    Frames(1);
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(Scene::Current().HasPendingWork());
}

}  // namespace
