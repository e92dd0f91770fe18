/*
 * Tests the three components that show a localized text by id: two ask the host through
 * TextLookup, and the SDK one reads a table through LanguagesTool. SetUp writes that table,
 * installs a host lookup backed by a map and initializes the tool, after which Make or Instantiate
 * creates components in code or from a template. Most tests loop over the kinds and compare the
 * shown text after an id, argument, language or enabled state changes. The sizes of the change
 * callbacks show which components are listening at that moment.
 */
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SystemLanguage.h"
#include "engine/template/Templates.h"
#include "engine/ui/Text.h"
#include "frame/startup/FrameComponents.h"
#include "frame/text/LanguageComponent.h"
#include "frame/text/LanguageManager.h"
#include "frame/text/LanguageText.h"
#include "frame/text/LanguagesTool.h"
#include "frame/text/SDKLanguageComponent.h"
#include "frame/text/TextLookup.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::SceneObject;
using Pim::LanguagesTool;

// The first entry decides which languages are offered, here English and Chinese. The text of 20003
// leaves its brace open, so it can be shown but not filled.
constexpr const char* SDK_TABLE = R"({
  "20001": {"English": "Loading...", "Chinese": "加载中..."},
  "20002": {"English": "Win {0} coins", "Chinese": "赢得{0}金币"},
  "20003": {"English": "Broken {0", "Chinese": "坏的 {0"},
  "20004": {"English": "Spin"}
})";

enum class Kind { Component, Text, Sdk };

// These names also begin the messages the components log, so the expected warnings and errors are
// built from them.
const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Component: return "LanguageComponent";
        case Kind::Text: return "LanguageText";
        case Kind::Sdk: return "SDKLanguageComponent";
    }
    // Reached only by a value outside the enumerators; without it the function would end with no
    // return value.
    return "";
}

constexpr Kind KINDS[] = {Kind::Component, Kind::Text, Kind::Sdk};

// One text component made in code, with the element it fills.
struct Made {
    SceneObject* object = nullptr;
    // The same object as binding, seen through another base: this one enables, disables or
    // destroys it, the other changes ids and arguments.
    engine::Component* component = nullptr;
    Pim::LocalizedText* binding = nullptr;
    // For LanguageText this is the component itself; for the other kinds it is a separate element
    // on the same object.
    engine::Text* text = nullptr;

    // Returns a reference into the text element, so it must not be called once that element has
    // been freed.
    const std::string& Shown() const { return text->GetText(); }
};

class LanguageComponentsTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        Pim::RegisterFrameComponents();
        std::filesystem::create_directories(dir.Path() / "Config");
        std::ofstream(dir.Path() / "Config" / "SDKLanguage.json") << SDK_TABLE;
        std::ofstream(dir.Path() / "Config" / "PayConfig.json") << R"({"languageType": "English"})";
        // The root has to point here before the tool is initialized below, or it would look for
        // its table elsewhere.
        engine::Resources::SetRoot(dir.Path());
        // English is offered by the table, so every test starts in English and needs no stored
        // choice.
        engine::SystemLanguage::Override("English");
        host = {{"10043", "Loading "}, {"10046", "SPIN"}, {"10050", "Win {0} coins"}, {"10051", "Broken {0"}};
        // The map is read on each call, so a test can edit an answer halfway and see it at the
        // next refresh. An id that is not in the map gives an empty string.
        Pim::TextLookup::Install([this](const std::string& id) {
            ++hostLookups;
            const auto found = host.find(id);
            return found == host.end() ? std::string() : found->second;
        });
        LanguagesTool::Instance().Initialize();
        // Drops whatever the setup logged, so a test compares only the messages it caused.
        Log().Clear();
    }

    // The ids each kind shows: a plain text, one with "{0}" and a malformed one.
    static std::string PlainId(Kind kind) { return kind == Kind::Sdk ? "20001" : "10043"; }
    static std::string WinId(Kind kind) { return kind == Kind::Sdk ? "20002" : "10050"; }
    static std::string BrokenId(Kind kind) { return kind == Kind::Sdk ? "20003" : "10051"; }

    // A component of the kind on a new active object whose text reads "template".
    static Made Make(Kind kind, SceneObject* parent = nullptr) {
        Made made;
        made.object = SceneObject::Create(NameOf(kind), parent);
        // LanguageText is itself a text element, so one object fills all three roles and no
        // separate Text is added.
        if (kind == Kind::Text) {
            auto* text = made.object->AddComponent<Pim::LanguageText>();
            text->SetText("template");
            made.component = text;
            made.binding = text;
            made.text = text;
            return made;
        }
        // The text element goes on first: a language component added to an object without one logs
        // an error at once.
        made.text = made.object->AddComponent<engine::Text>();
        made.text->SetText("template");
        if (kind == Kind::Component) {
            auto* component = made.object->AddComponent<Pim::LanguageComponent>();
            made.component = component;
            made.binding = component;
        } else {
            auto* component = made.object->AddComponent<Pim::SDKLanguageComponent>();
            made.component = component;
            made.binding = component;
        }
        return made;
    }

    // Gives nullptr for text that does not parse and for a template that does not compile, so the
    // caller has to check the result before using it.
    static SceneObject* Instantiate(const char* json) {
        const auto document = engine::ParseJson(json);
        if (!document) return nullptr;
        const engine::TemplatePtr compiled = engine::Templates::Compile("Prefabs/LanguageProbe", *document);
        return compiled ? compiled->Instantiate() : nullptr;
    }

    std::map<std::string, std::string> host;
    int hostLookups = 0;
    testing_support::TempDir dir;
};

TEST_F(LanguageComponentsTest, TemplatesSetTheIdsAndEachComponentShowsItsTextOnceActive) {
    // Host, Own and Sdk have an id and must replace "template"; the SDK one reaches its child
    // through the uiText path. The three Empty objects have no id or an empty one and must keep
    // their text, even where arguments are given.
    SceneObject* root = Instantiate(R"({"name": "Probe", "children": [
        {"name": "Host", "components": [{"type": "Text", "text": "template"},
                                        {"type": "LanguageComponent", "normalID": "10043", "auditModeId": "10046"}]},
        {"name": "Own", "components": [{"type": "LanguageText", "text": "template", "fontSize": 30,
                                        "normalID": "10050", "formatArgs": ["7"]}]},
        {"name": "Sdk", "components": [{"type": "SDKLanguageComponent", "normalID": "20001", "uiText": "Sdk/Label"}],
         "children": [{"name": "Label", "components": [{"type": "Text", "text": "template"}]}]},
        {"name": "Empty", "components": [{"type": "Text", "text": "as the template made it"},
                                         {"type": "LanguageComponent"}]},
        {"name": "EmptyOwn", "components": [{"type": "LanguageText", "text": "kept", "normalID": ""}]},
        {"name": "EmptySdk", "components": [{"type": "Text", "text": "kept too"},
                                            {"type": "SDKLanguageComponent", "formatArgs": ["1"]}]}]})");
    // Printing the logged errors here tells why a template was refused; the lines after it would
    // dereference null.
    ASSERT_NE(root, nullptr) << testing::PrintToString(Log().Texts(LogLevel::Error));
    EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
    EXPECT_EQ(root->Find("Host")->GetComponent<engine::Text>()->GetText(), "Loading ");
    EXPECT_EQ(root->Find("Host")->GetComponent<Pim::LanguageComponent>()->auditModeId, "10046");
    auto* own = root->Find("Own")->GetComponent<Pim::LanguageText>();
    EXPECT_EQ(own->GetText(), "Win 7 coins");
    EXPECT_EQ(own->GetFontSize(), 30.0f) << "the text element's own fields are set too";
    EXPECT_EQ(root->Find("Sdk/Label")->GetComponent<engine::Text>()->GetText(), "Loading...");
    EXPECT_EQ(root->Find("Empty")->GetComponent<engine::Text>()->GetText(), "as the template made it");
    EXPECT_EQ(root->Find("EmptyOwn")->GetComponent<engine::Text>()->GetText(), "kept");
    EXPECT_EQ(root->Find("EmptySdk")->GetComponent<engine::Text>()->GetText(), "kept too");
    EXPECT_EQ(root->Find("Host")->GetComponent<Pim::LanguageComponent>()->textId, "10043");
    EXPECT_EQ(root->Find("Empty")->GetComponent<Pim::LanguageComponent>()->textId, "");
}

struct FormatCase {
    const char* what;
    // A function and not a fixed id, because the same case uses 20002 for the SDK kind and 10050
    // for the host kinds.
    std::string (*id)(Kind);
    // No value and an empty list differ: the first shows the text as it is, the second tries to
    // fill it and fails when an argument is needed.
    std::optional<std::vector<std::string>> args;
    // Null where the kinds show different texts; the test then picks the plain text of the kind.
    const char* english;
    // The reason of the warning, when the text is shown unformatted.
    const char* warning;
};

TEST_F(LanguageComponentsTest, ArgumentsFillThePlaceholdersAndWithoutThemThePlaceholderIsShown) {
    // A warning appears only when arguments were given. The malformed text without arguments is
    // never filled, so it is shown silently, while with "7" the open brace at 7 is reported and
    // the raw text stays.
    const std::vector<FormatCase> cases = {
        {"no arguments", &WinId, std::nullopt, "Win {0} coins", nullptr},
        {"the first argument", &WinId, std::vector<std::string>{"7"}, "Win 7 coins", nullptr},
        {"an unused argument", &PlainId, std::vector<std::string>{"7"}, nullptr, nullptr},
        {"a missing argument", &WinId, std::vector<std::string>{}, "Win {0} coins",
         "argument {0} is missing (0 given)"},
        {"a malformed text", &BrokenId, std::vector<std::string>{"7"}, "Broken {0",
         "the format item at 7 is not closed"},
        {"a malformed text without arguments", &BrokenId, std::nullopt, "Broken {0", nullptr},
    };
    for (Kind kind : KINDS) {
        for (const FormatCase& c : cases) {
            SCOPED_TRACE(std::string(NameOf(kind)) + ", " + c.what);
            Log().Clear();
            Made made = Make(kind);
            const std::string id = c.id(kind);
            // The two overloads must be kept apart here, since passing an empty list would count
            // as giving arguments.
            if (c.args) made.binding->ChangeNormalId(id, *c.args);
            else made.binding->ChangeNormalId(id);
            const std::string expected =
                c.english ? c.english : (kind == Kind::Sdk ? "Loading..." : "Loading ");
            EXPECT_EQ(made.Shown(), expected);
            if (c.warning)
                EXPECT_EQ(Log().Texts(LogLevel::Warning),
                          std::vector<std::string>{std::string(NameOf(kind)) + ": the text of \"" + id +
                                                   "\" is shown unformatted: " + c.warning});
            else EXPECT_TRUE(Log().Texts(LogLevel::Warning).empty());
            SceneObject::Destroy(made.object);
        }
    }
}

TEST_F(LanguageComponentsTest, AnIdChangedWithoutArgumentsDropsTheEarlierOnes) {
    for (Kind kind : KINDS) {
        SCOPED_TRACE(NameOf(kind));
        Made made = Make(kind);
        made.binding->ChangeNormalId(WinId(kind), {"7"});
        ASSERT_TRUE(made.binding->formatArgs.has_value());
        // The id is the same as before, so the change in the shown text can come only from the
        // dropped arguments.
        made.binding->ChangeNormalId(WinId(kind));
        EXPECT_FALSE(made.binding->formatArgs.has_value());
        EXPECT_EQ(made.Shown(), "Win {0} coins");
        made.binding->SetFormatText({"12"});
        EXPECT_EQ(made.Shown(), "Win 12 coins") << "new arguments refresh at once";
        EXPECT_EQ(made.binding->textId, WinId(kind));
    }
}

TEST_F(LanguageComponentsTest, TheAuditModeIdIsKeptBesideTheIdAndNeverLookedUp) {
    // The SDK kind is left out because only the host kinds are put through HostLocalizedText here,
    // the type that holds the audit id.
    for (Kind kind : {Kind::Component, Kind::Text}) {
        SCOPED_TRACE(NameOf(kind));
        Made made = Make(kind);
        auto* audited = dynamic_cast<Pim::HostLocalizedText*>(made.binding);
        ASSERT_NE(audited, nullptr);
        // The shown id is set first and the count then reset, so only the lookups made by the two
        // audit changes are counted.
        audited->ChangeNormalId("10050");
        hostLookups = 0;
        audited->ChangeAuditModeId("10046", {"3"});
        EXPECT_EQ(audited->auditModeId, "10046");
        EXPECT_EQ(made.Shown(), "Win 3 coins") << "the shown id is looked up, with the new arguments";
        audited->ChangeAuditModeId("10043");
        EXPECT_FALSE(audited->formatArgs.has_value());
        EXPECT_EQ(made.Shown(), "Win {0} coins");
        EXPECT_EQ(hostLookups, 2) << "one lookup of 10050 per change";
    }
}

TEST_F(LanguageComponentsTest, ALanguageChangeRefreshesTheEnabledSdkComponentsOnly) {
    Made enabled = Make(Kind::Sdk);
    Made disabled = Make(Kind::Sdk);
    SceneObject* hidden = SceneObject::Create("Hidden");
    Made inactive = Make(Kind::Sdk, hidden);
    // Set while all three still listen, so each shows "Win 5 coins" before two of them are
    // switched off.
    for (Made* made : {&enabled, &disabled, &inactive}) made->binding->ChangeNormalId("20002", {"5"});
    disabled.component->SetEnabled(false);
    hidden->SetActive(false);
    // Three were added, and both a disabled component and an inactive parent take one off the
    // list.
    EXPECT_EQ(LanguagesTool::Instance().changeCallback.Size(), 1u);

    LanguagesTool::Instance().ChangeLanguage("Chinese");
    EXPECT_EQ(enabled.Shown(), "赢得5金币");
    EXPECT_EQ(disabled.Shown(), "Win 5 coins");
    EXPECT_EQ(inactive.Shown(), "Win 5 coins");

    // The language changed while these two were not listening, so enabling has to fetch the text
    // anew and not just subscribe again.
    disabled.component->SetEnabled(true);
    hidden->SetActive(true);
    EXPECT_EQ(disabled.Shown(), "赢得5金币") << "enabling refreshes at once";
    EXPECT_EQ(inactive.Shown(), "赢得5金币");
    EXPECT_EQ(LanguagesTool::Instance().changeCallback.Size(), 3u);

    LanguagesTool::Instance().ChangeLanguage("English");
    for (Made* made : {&enabled, &disabled, &inactive}) EXPECT_EQ(made->Shown(), "Win 5 coins");
    // No entry of the table has Thai, so the tool refuses it and the text stays.
    LanguagesTool::Instance().ChangeLanguage("Thai");
    EXPECT_EQ(enabled.Shown(), "Win 5 coins") << "an unknown language changes nothing";
}

TEST_F(LanguageComponentsTest, HostTextComponentsListenOnlyWhileEnabled) {
    Made component = Make(Kind::Component);
    Made text = Make(Kind::Text);
    component.binding->ChangeNormalId("10046");
    text.binding->ChangeNormalId("10046");
    // Held by reference, so the sizes below are read from the live list.
    auto& callbacks = Pim::LanguageManager::Instance().changeCallback;
    EXPECT_EQ(callbacks.Size(), 2u);
    text.component->SetEnabled(false);
    EXPECT_EQ(callbacks.Size(), 1u);

    host["10046"] = "GO";
    // Raised by hand in place of a language change on the host's side; the new answer in the map
    // is not noticed until then.
    callbacks.Raise();
    EXPECT_EQ(component.Shown(), "GO");
    EXPECT_EQ(text.Shown(), "SPIN") << "a disabled component is not refreshed";
    // The object goes inactive before the component is enabled, which shows that both must be on
    // before it listens.
    text.object->SetActive(false);
    text.component->SetEnabled(true);
    EXPECT_EQ(callbacks.Size(), 1u) << "enabled on an inactive object is not listening";
    text.object->SetActive(true);
    EXPECT_EQ(text.Shown(), "GO");
    EXPECT_EQ(callbacks.Size(), 2u);
}

TEST_F(LanguageComponentsTest, TheFirstFrameRefreshesAgain) {
    for (Kind kind : {Kind::Component, Kind::Text}) {
        SCOPED_TRACE(NameOf(kind));
        // The previous kind left "LATER" in the map, so the starting answer is put back.
        host["10046"] = "SPIN";
        Made made = Make(kind);
        made.binding->ChangeNormalId("10046");
        // Changed without raising the callback, so only the refresh at the component's start can
        // pick it up.
        host["10046"] = "GO";
        EXPECT_EQ(made.Shown(), "SPIN");
        Frames(1);
        EXPECT_EQ(made.Shown(), "GO") << "started on its first frame";
        host["10046"] = "LATER";
        // Two more frames pass with a newer answer waiting; a component that refreshed on each
        // frame would show it.
        Frames(2);
        EXPECT_EQ(made.Shown(), "GO") << "only once";
    }
}

TEST_F(LanguageComponentsTest, ADestroyedComponentIsNeverRefreshedAgain) {
    Made kept = Make(Kind::Sdk);
    Made doomed = Make(Kind::Sdk);
    Made doomedComponentOnly = Make(Kind::Sdk);
    for (Made* made : {&kept, &doomed, &doomedComponentOnly}) made->binding->ChangeNormalId("20001");
    SceneObject::Destroy(doomed.object);
    // Only the component goes; its object and text element live on, which is why its text can
    // still be read below while that of the doomed object is not.
    SceneObject::Destroy(doomedComponentOnly.component);
    LanguagesTool::Instance().ChangeLanguage("Chinese");
    EXPECT_EQ(kept.Shown(), "加载中...");
    EXPECT_EQ(doomedComponentOnly.Shown(), "Loading...") << "destroyed, though freed only at the frame's end";
    // Lets the frame end, when the destroyed objects are freed, before the list is counted.
    Frames(1);
    EXPECT_EQ(LanguagesTool::Instance().changeCallback.Size(), 1u);
    // Changes away and back so that callbacks run twice more after the freeing. Ending in Chinese
    // matters: a wrong refresh would then differ from the English text expected below.
    LanguagesTool::Instance().ChangeLanguage("English");
    LanguagesTool::Instance().ChangeLanguage("Chinese");
    EXPECT_EQ(kept.Shown(), "加载中...");
    EXPECT_EQ(doomedComponentOnly.Shown(), "Loading...") << "its text element stays as it was";
}

TEST_F(LanguageComponentsTest, AComponentWithoutATextElementSaysSoAndShowsNothing) {
    // LanguageText is left out because it is its own text element and cannot lack one.
    for (Kind kind : {Kind::Component, Kind::Sdk}) {
        SCOPED_TRACE(NameOf(kind));
        Log().Clear();
        SceneObject* object = SceneObject::Create("Bare");
        Pim::LocalizedText* binding = nullptr;
        if (kind == Kind::Component) binding = object->AddComponent<Pim::LanguageComponent>();
        else binding = object->AddComponent<Pim::SDKLanguageComponent>();
        // The error comes from adding the component, before any id is set.
        EXPECT_EQ(Log().Texts(LogLevel::Error),
                  std::vector<std::string>{std::string(NameOf(kind)) + ": no text element on \"Bare\""});
        // With nothing to fill, the id is still stored.
        binding->ChangeNormalId(PlainId(kind), {"1"});
        EXPECT_EQ(binding->textId, PlainId(kind));
        // A text element added later is found and filled.
        auto* text = object->AddComponent<engine::Text>();
        // The id is the same as before; setting it again makes the component look for a text
        // element once more.
        binding->ChangeNormalId(PlainId(kind));
        EXPECT_EQ(text->GetText(), kind == Kind::Sdk ? "Loading..." : "Loading ");
    }
}

TEST_F(LanguageComponentsTest, AnUnknownIdShowsWhateverTheServiceAnswers) {
    for (Kind kind : KINDS) {
        SCOPED_TRACE(NameOf(kind));
        Made made = Make(kind);
        made.binding->ChangeNormalId("99999");
        // The empty answer replaces "template", so an unknown id clears the element and does not
        // keep the old text.
        EXPECT_EQ(made.Shown(), "");
    }
    // No arguments are given below, so the placeholder in this answer must come through as it
    // stands.
    host["99999"] = "host's own answer {0}";
    Made made = Make(Kind::Component);
    made.binding->ChangeNormalId("99999");
    EXPECT_EQ(made.Shown(), "host's own answer {0}") << "passed through unchanged";
    EXPECT_EQ(Pim::LanguageManager::Instance().GetText("99999"), "host's own answer {0}");
}

}  // namespace
