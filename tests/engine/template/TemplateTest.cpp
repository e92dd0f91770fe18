/*
 * Checks templates from JSON file to live objects, using small components registered for the
 * purpose. One good document, TIPS, is written for every test; it is instantiated twice, broken in
 * one place at a time, given a component that cannot be created, and loaded asynchronously. Faults
 * in the document are found before objects are made, while a component that fails to be created
 * shows up only during instantiation. In both cases the scene must be left as it was and the log
 * must name the exact place.
 */
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/Templates.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Label : public Component {
public:
    std::string text;
    void Clear() { text.clear(); }
};

// Adds nothing; it exists so that a reference to a Label can be tested with a derived component.
class FancyLabel : public Label {};

// Records what it saw when it woke, to show that template values are set before Awake.
class Probe : public Component {
public:
    int hp = 1;
    Color tint;
    SceneObject* target = nullptr;
    Ref<Label> label;
    Transform* anchor = nullptr;
    std::vector<Label*> labels;
    // Takes a JSON list of calls and runs them in one go when invoked.
    TemplateAction onTap;
    std::string sound;

    // Differs from both the default 1 and the template's 7, so an Awake that did not run can be
    // told from one that ran too early.
    int hpAtAwake = -1;
    bool labelAtAwake = false;

    void Hit(int amount) { hp -= amount; }

protected:
    void Awake() override {
        hpAtAwake = hp;
        // Needs two things at once: the reference resolved, and the text of a component on another
        // object already set.
        labelAtAwake = label.Get() != nullptr && label->text == "hi";
    }
};

// The strings are the names that templates use for types, fields and methods. FancyLabel lists
// "text" again for itself. Resource marks the field added just before it, so "sound" has to stay
// last or keep its mark beside it.
void RegisterTestComponents() {
    ComponentTypes::Register<Label>("Label", FieldSet<Label>().Add("text", &Label::text))
        .Method("Clear", &Label::Clear);
    ComponentTypes::Register<FancyLabel>("FancyLabel", FieldSet<FancyLabel>().Add("text", &Label::text));
    ComponentTypes::Register<Probe>("Probe", FieldSet<Probe>()
                                                 .Add("hp", &Probe::hp)
                                                 .Add("tint", &Probe::tint)
                                                 .Add("target", &Probe::target)
                                                 .Add("label", &Probe::label)
                                                 .Add("anchor", &Probe::anchor)
                                                 .Add("labels", &Probe::labels)
                                                 .Add("onTap", &Probe::onTap)
                                                 .Add("sound", &Probe::sound)
                                                 .Resource({".ogg", ".wav"}))
        .Method("Hit", &Probe::Hit);
    // The factory returns null, so the type name is known when a template is compiled but adding
    // the component fails on instantiation.
    ComponentTypes::Register<Label>("Refused", FieldSet<Label>(),
                                    [](SceneObject&) -> Label* { return nullptr; });
}

// The one valid document from which the broken ones are made; their JSON pointers depend on the
// order of its children and components. The first onTap call has no target and so reaches a
// component on its own object.
const char* const TIPS = R"({
  "name": "Tips", "layer": "UI", "position": [0, 150, 0], "scale": [2, 2, 1],
  "components": [{
    "type": "Probe", "hp": 7, "tint": "FF000080", "target": "Label", "label": "Label", "anchor": "Icon",
    "labels": ["Label", "Icon"], "sound": "Audio/Sound/click",
    "onTap": [{"component": "Probe", "method": "Hit", "argument": 2},
              {"target": "Label", "component": "Label", "method": "Clear"}]
  }],
  "children": [
    {"name": "Label", "rotation": [0, 0, 90], "components": [{"type": "Label", "text": "hi"}]},
    {"name": "Icon", "active": false, "layer": 8, "components": [{"type": "FancyLabel", "enabled": false}],
     "children": [{"name": "Deep"}]}
  ]
})";

class TemplateTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // Types must be known before a test compiles the document.
        RegisterTestComponents();
        Resources::SetRoot(dir.Path());
        Write("Pim/Tips", *ParseJson(TIPS));
    }

    void Write(const std::string& path, const Json& document) {
        const fs::path file = dir.Path() / (path + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << DumpJson(document, 2);
    }

    testing_support::TempDir dir;
};

TEST_F(TemplateTest, InstantiatesTheTreeWithReferencesToItsOwnNewObjects) {
    SceneObject* parent = SceneObject::Create("ToastLayer");
    TemplatePtr tips = Templates::Load("Pim/Tips");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(Templates::Load("Pim/Tips"), tips) << "compiled once per path";
    // Two instances of one template, to show below that they share no objects.
    SceneObject* first = tips->Instantiate(parent);
    SceneObject* second = tips->Instantiate(parent);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Log().Lines().empty());
    EXPECT_EQ(parent->ChildCount(), 2u);

    EXPECT_EQ(first->Name(), "Tips");
    // "UI" is the name of layer 5; "Icon" gives its layer as a plain number instead.
    EXPECT_EQ(first->Layer(), 5);
    EXPECT_EQ(first->GetTransform().LocalPosition(), (Vec3{0, 150, 0}));
    EXPECT_EQ(first->GetTransform().LocalScale(), (Vec3{2, 2, 1}));
    SceneObject* label = first->Find("Label");
    SceneObject* icon = first->Find("Icon");
    ASSERT_TRUE(label && icon && icon->Find("Deep"));
    EXPECT_EQ(label->GetTransform().LocalEulerAngles(), (Vec3{0, 0, 90}));
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(icon->Layer(), 8);
    EXPECT_FALSE(icon->GetComponent<FancyLabel>()->Enabled());

    auto* probe = first->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // The hex colour has two digits per channel, alpha last: FF is 255 / 255 = 1 and 80 is 128 /
    // 255, about 0.5.
    EXPECT_EQ(probe->tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(probe->hpAtAwake, 7);
    EXPECT_TRUE(probe->labelAtAwake)
        << "references and other components' fields are set before anything wakes";
    // The field's type decides what a path yields: "Label" gives the object here and its Label
    // component below, and "Icon" gives a Transform.
    EXPECT_EQ(probe->target, label);
    EXPECT_EQ(probe->label.Get(), label->GetComponent<Label>());
    EXPECT_EQ(probe->anchor, &icon->GetTransform());
    // "Icon" has only a FancyLabel, which is accepted where a Label is asked for. The list keeps
    // the template's order.
    EXPECT_EQ(probe->labels,
              (std::vector<Label*>{label->GetComponent<Label>(), icon->GetComponent<FancyLabel>()}));
    EXPECT_EQ(second->GetComponent<Probe>()->target, second->Find("Label"))
        << "each instance refers to its own objects";

    // The first call takes 2 from 7 and the second empties this instance's label, leaving the
    // other instance's text alone.
    probe->onTap();
    EXPECT_EQ(probe->hp, 5);
    EXPECT_EQ(label->GetComponent<Label>()->text, "");
    EXPECT_EQ(second->Find("Label")->GetComponent<Label>()->text, "hi");
    // A frame runs after the destroy so that the label is gone at the next tap. Its call is then
    // skipped, while Hit still runs: 5 - 2 = 3.
    SceneObject::Destroy(label);
    Frames(1);
    probe->onTap();
    EXPECT_EQ(probe->hp, 3) << "a call whose component is gone is skipped";

    // Only fields marked as resources are listed, so "sound" is here and the label's text is not.
    ASSERT_EQ(tips->NamedResources().size(), 1u);
    EXPECT_EQ(tips->NamedResources()[0].path, "Audio/Sound/click");
    EXPECT_EQ(tips->NamedResources()[0].where, "Tips Probe.sound");
}

TEST_F(TemplateTest, ABrokenTwinIsRefusedWithTheExactLineAndCreatesNothing) {
    // A place in the document, the value put there, and the message expected after the template's
    // name. A pointer to a key that does not exist adds it, which is how the unknown fields are
    // made.
    struct Case {
        const char* pointer;
        Json value;
        const char* line;
    };
    const Case cases[] = {
        {"/children/0/components/0/colour", 1,
         R"(unknown field "colour" of component "Label" at "Tips/Label")"},
        {"/children/1/children/0/components", Json::array({{{"type", "Txt"}}}),
         R"(unknown component type "Txt" at "Tips/Icon/Deep")"},
        {"/components/0/hp", 1.5,
         R"(field "hp" of component "Probe" at "Tips": expected an integer, found 1.5)"},
        {"/components/0/target", "Lable",
         R"(field "target" of component "Probe" at "Tips": no object at "Lable")"},
        {"/components/0/label", "Icon/Deep",
         R"(field "label" of component "Probe" at "Tips": no component of type Label on "Icon/Deep")"},
        {"/components/0/labels/1", 3,
         R"(field "labels[1]" of component "Probe" at "Tips": )"
         R"(expected a path of object names below the template root, or null, found 3)"},
        {"/components/0/onTap/1/method", "Jump",
         R"(field "onTap[1]" of component "Probe" at "Tips": component "Label" has no method "Jump")"},
        {"/components/0/onTap/0/argument", "2",
         R"(field "onTap[0].argument" of component "Probe" at "Tips": expected an integer, found "2")"},
        {"/components/0/enabled", "no",
         R"(field "enabled" of component "Probe" at "Tips": expected true or false, found "no")"},
        {"/children/1/layer", "UII", R"(field "layer" at "Tips/Icon": unknown layer "UII")"},
        {"/children/1/active", 0, R"(field "active" at "Tips/Icon": expected true or false, found 0)"},
        {"/childs", Json::array(), R"(unknown field "childs" at "Tips")"},
        {"/children/1/children/0", "Deep",
         R"(field "children[0]" at "Tips/Icon": expected an object, found "Deep")"},
        {"/scale", Json::array({1, 1}), R"(field "scale" at "Tips": expected [x, y, z], found [1,1])"},
    };
    SceneObject* parent = SceneObject::Create("ToastLayer");
    // Taken before the loop, so that one comparison at the end covers whatever any of the cases
    // might leave behind.
    const size_t components = Scene::Current().ComponentCount();
    for (const Case& c : cases) {
        // Parsed afresh for each case, so that faults do not pile up and exactly one line is
        // expected.
        Json broken = *ParseJson(TIPS);
        broken[Json::json_pointer(c.pointer)] = c.value;
        Write("Pim/Tips", broken);
        Log().Clear();
        EXPECT_EQ(Templates::Instantiate("Pim/Tips", parent), nullptr) << c.pointer;
        const std::string line = std::string(R"(Template "Pim/Tips": )") + c.line;
        EXPECT_EQ(Log().Texts(LogLevel::Error), std::vector<std::string>{line}) << c.pointer;
    }
    EXPECT_EQ(parent->ChildCount(), 0u);
    // The one root is "ToastLayer", made above.
    EXPECT_EQ(Scene::Current().Roots().size(), 1u);
    EXPECT_EQ(Scene::Current().ComponentCount(), components);

    Write("Pim/Tips", *ParseJson(TIPS));
    EXPECT_NE(Templates::Instantiate("Pim/Tips", parent), nullptr) << "a refused template is not kept";
}

TEST_F(TemplateTest, AComponentThatCannotBeAddedLeavesNothingBehind) {
    Json document = *ParseJson(TIPS);
    // "Deep" sits two levels below the root, so the failure concerns a whole tree, not just one
    // object. Compiling still succeeds because the type name is registered.
    document["children"][1]["children"][0]["components"] = Json::array({{{"type", "Refused"}}});
    TemplatePtr refused = Templates::Compile("Pim/Refused", document);
    ASSERT_NE(refused, nullptr);
    const size_t components = Scene::Current().ComponentCount();
    EXPECT_EQ(refused->Instantiate(), nullptr);
    EXPECT_EQ(Log().Texts(LogLevel::Error),
              std::vector<std::string>{
                  R"(Template "Pim/Refused": component "Refused" could not be added at "Tips/Icon/Deep")"});
    EXPECT_TRUE(Scene::Current().Roots().empty());
    EXPECT_EQ(Scene::Current().ComponentCount(), components);
}

TEST_F(TemplateTest, AsynchronousLoadCompletesOnALaterFrame) {
    auto found = Templates::LoadAsync("Pim/Tips");
    // A missing asset is not reported when the request is made. The request still completes, with
    // a null asset and the error logged by then, so callers must test the asset as well as IsDone.
    auto missing = Templates::LoadAsync("Prefabs/Views/Missing");
    EXPECT_FALSE(found->IsDone());
    EXPECT_TRUE(Log().Lines().empty());
    Frames(1);
    ASSERT_TRUE(found->IsDone());
    ASSERT_NE(found->Asset(), nullptr);
    EXPECT_EQ(found->Asset()->RootName(), "Tips");
    ASSERT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Asset(), nullptr);
    EXPECT_EQ(Log().Texts(LogLevel::Error),
              std::vector<std::string>{R"(Template "Prefabs/Views/Missing": no such asset)"});
}

}  // namespace
